#pragma once

#include "engine/async/Task.h"
#include "engine/device/PermissionKind.h"

namespace Engine {

// The permission to post notifications in the words the notification side uses. NotRequested: the
// system has not asked yet (posting is not allowed until it has).
enum class NotificationPermissionStatus { NotRequested, Allowed, Denied, RequestPending };

NotificationPermissionStatus NotificationPermissionStatusOf(PermissionState state);

// One ask for the permission to post, polled by its caller once a frame: RequestPending until the
// player has answered. A system that no longer asks answers within the request.
class NotificationPermissionRequest final {
public:
    explicit NotificationPermissionRequest(Task<PermissionState> answer);

    NotificationPermissionStatus Status() const;

private:
    Task<PermissionState> _answer;
};

}  // namespace Engine
