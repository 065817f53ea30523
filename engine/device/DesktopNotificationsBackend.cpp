/*
 * Records scheduled notifications in a stored set and logs the changes, without showing anything.
 */
#include "engine/device/DesktopNotificationsBackend.h"

#include <string>

#include "engine/content/Formatters.h"
#include "engine/log/Log.h"
#include "engine/time/DateTime.h"

namespace Engine {

// The fire time is logged as a round-trip date, not as raw milliseconds.
void DesktopNotificationsBackend::Send(const LocalNotification& notification) {
    _set.Put(notification);
    Log::Info(
        "Notifications: " + std::to_string(notification.id) + " scheduled on " + notification.channelId +
        " for " +
        Formatters::FormatRoundTrip(DateTime::FromUnixMilliseconds(notification.fireTimeUnixMilliseconds)));
}

// The line is logged whether or not the set held this id.
void DesktopNotificationsBackend::Cancel(int32_t id) {
    _set.Remove(id);
    Log::Info("Notifications: " + std::to_string(id) + " cancelled");
}

void DesktopNotificationsBackend::CancelAll() {
    _set.Clear();
    Log::Info("Notifications: all cancelled");
}

}  // namespace Engine
