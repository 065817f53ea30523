#pragma once

#include "engine/async/Task.h"
#include "engine/device/NotificationPermissionRequest.h"
#include "engine/device/PermissionKind.h"
#include "engine/scene/Event.h"

namespace Engine {

class Permissions final {
public:
    static PermissionState GetState(PermissionKind kind);
    // Shows the system dialog when the state is NotDetermined; otherwise answers the state at once.
    static Task<PermissionState> RequestAsync(PermissionKind kind);
    // Sends the player to the app's settings page; the app goes to the background.
    static void OpenAppSettings();
    // Raised when the app is back in the foreground after OpenAppSettings sent it away (after the
    // components' pause notice).
    static Event<>& OnReturnedFromSettings();

    // The notification permission (PermissionKind::Notifications) as the notification side reads
    // it.
    static NotificationPermissionStatus NotificationPermissionToPost();
    // Asks for it as RequestAsync does; the request reads RequestPending until the answer.
    static NotificationPermissionRequest RequestNotificationPermission();
    // Sends the player to the app's notification settings; the return is noticed as from
    // OpenAppSettings.
    static void OpenNotificationSettings();
};

}  // namespace Engine
