#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/device/LocalNotification.h"

namespace Engine {

class LocalNotificationsBackend;
class ScriptedNotificationsBackend;

// The local-notification service: channels, notifications scheduled by id, their cancelling, the
// set still to fire and the notification that launched the app. Whether the player allows them is
// asked through Permissions (NotificationPermissionToPost). Main thread.
class LocalNotifications final {
public:
    static void RegisterChannel(const NotificationChannelInfo& channel);
    // An empty channel id or a negative id throws std::invalid_argument; a channel that was never
    // registered throws std::logic_error.
    static void Send(const LocalNotification& notification);
    // Harmless for an id that is not scheduled.
    static void Cancel(int32_t id);
    static void CancelAll();
    // Still to fire, earliest first.
    static std::vector<LocalNotification> Scheduled();
    // May throw std::runtime_error when the system's answer cannot be read.
    static std::optional<LocalNotification> LaunchIntent();

    // The scripted backend for tests and headless runs, the desktop one for the window; the first
    // use picks by the run's kind. Both keep the set in the data folder.
    static ScriptedNotificationsBackend& UseScriptedBackend();
    static void UseDesktopBackend();
    // Back to the default for the run's kind (tests leave it so).
    static void UseDefaultBackend();
    // nullptr is a programming error.
    static void SetBackend(std::shared_ptr<LocalNotificationsBackend> backend);
    static LocalNotificationsBackend& Backend();
};

}  // namespace Engine
