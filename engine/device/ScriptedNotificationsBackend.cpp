/*
 * Logs each send in _sent and keeps the schedule in _set, so cancelling empties the schedule but
 * not the log.
 */
#include "engine/device/ScriptedNotificationsBackend.h"

#include <stdexcept>

namespace Engine {

void ScriptedNotificationsBackend::Send(const LocalNotification& notification) {
    _sent.push_back(notification);
    _set.Put(notification);
}

void ScriptedNotificationsBackend::CancelAll() {
    ++_cancelAllCount;
    _set.Clear();
}

std::optional<LocalNotification> ScriptedNotificationsBackend::LaunchIntent() {
    // Tested first, so a scripted failure wins over a launch intent that is also set.
    if (_launchFailure) {
        throw std::runtime_error(*_launchFailure);
    }
    return _launchIntent;
}

}  // namespace Engine
