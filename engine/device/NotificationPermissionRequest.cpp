/*
 * Turns a permission answer that may still be on its way into a status that can be polled without
 * blocking.
 */
#include "engine/device/NotificationPermissionRequest.h"

#include <utility>

namespace Engine {

NotificationPermissionStatus NotificationPermissionStatusOf(PermissionState state) {
    switch (state) {
        case PermissionState::Granted:
            return NotificationPermissionStatus::Allowed;
        case PermissionState::DeniedOrRestricted:
            return NotificationPermissionStatus::Denied;
        case PermissionState::NotDetermined:
            break;
    }
    return NotificationPermissionStatus::NotRequested;
}

NotificationPermissionRequest::NotificationPermissionRequest(Task<PermissionState> answer)
    : _answer(std::move(answer)) {}

NotificationPermissionStatus NotificationPermissionRequest::Status() const {
    // The order matters: validity, then completion, then success, so that Result is read only from
    // a task that has one. A request without a valid task reads as Denied, not as pending forever.
    if (!_answer.IsValid()) {
        return NotificationPermissionStatus::Denied;
    }
    if (!_answer.IsCompleted()) {
        return NotificationPermissionStatus::RequestPending;
    }
    // A request that broke off granted nothing.
    if (!_answer.IsCompletedSuccessfully()) {
        return NotificationPermissionStatus::Denied;
    }
    return NotificationPermissionStatusOf(_answer.Result());
}

}  // namespace Engine
