#pragma once

#include <cstdint>
#include <string>

namespace Engine {

enum class NotificationImportance { Low, Default, High };

// A channel the system groups notifications under; registering an id again replaces it.
struct NotificationChannelInfo final {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;

    bool operator==(const NotificationChannelInfo&) const = default;
};

// One notification handed to the system: it fires at `fireTimeUnixMilliseconds` (UTC) on a
// registered channel, and `data` comes back as the launch intent when the player opens the app
// from it. Sending an id again replaces the earlier one.
struct LocalNotification final {
    int32_t id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireTimeUnixMilliseconds = 0;
    std::string data;
    bool showTimestamp = true;
    bool showInForeground = false;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace Engine
