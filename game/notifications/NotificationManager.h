#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/time/DateTime.h"

namespace KerboStudio::KerboLibs::Notifications {

// The game's face of the local-notification service: channels made on first use, scheduling with
// a fresh id, a cache per channel of what this run scheduled (memory only, so it can be sent again
// after a switch-off), the permission ask with its way to the system settings, and the
// notification that opened the app. Main thread.
class NotificationManager final {
public:
    struct Notification final {
        int NotificationId = 0;
        std::string ChannelId;
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        // UTC once scheduled.
        Engine::DateTime FireTime;
        std::string Data;
    };

    NotificationManager() = delete;

    // Returns the id (never negative). An empty channel id, or a fire time not after now (a local
    // time is taken through the time zone), throws std::invalid_argument.
    static int ScheduleNotification(const std::string& channelId, const std::string& title,
                                    const std::string& text, Engine::DateTime fireTime,
                                    const std::string& smallIcon, const std::string& largeIcon,
                                    const std::string& data);
    // The id of a random draw: masked to 31 bits, since the absolute value of the smallest int
    // overflows and the system takes no negative id.
    static int IdFromHash(uint32_t hash);
    // Cancels the id at the system; `removeFromCache` also drops the channel's cached entries with
    // that id. Every other notification stays scheduled and cached.
    static void CancelNotification(const std::string& channelId, int id, bool removeFromCache);
    // Cancels every cached id of the channel at the system; `removeFromCache` drops the channel from
    // the cache. Then drops cached entries that have fired. Other channels stay as they were.
    static void CancelAllNotificationsInChannel(const std::string& channelId, bool removeFromCache);
    // Cancels everything at the system; `removeFromCache` empties the cache too. Then drops cached
    // entries that have fired.
    static void CancelAllNotifications(bool removeFromCache);
    // Sends the cache again (after dropping what has fired), each with its own id.
    static void ScheduleAllCachedNotifications();

    // Asks for the permission to post; completes once answered, after `onGranted` when it was
    // granted. A refusal within half a second of real time came without a dialog (the player chose
    // never to be asked), so with `openSettings` the system's notification settings open.
    static Engine::Task<> RequestPermission(std::function<void()> onGranted, bool openSettings);
    static bool IsNotificationsAllowedNative();
    // Marks the return as a safe exit (no app-open advertisement), then opens the settings.
    static void OpenNotificationSettings();
    // False when the app was not opened from a notification, or when the system's answer could not
    // be read (logged).
    static bool TryGetNotificationLaunchDetails(Notification& notification);
    // Channel by channel, each in scheduling order.
    static std::vector<Notification> GetAllNotifications();

    static constexpr double NO_DIALOG_SECONDS = 0.5;

    static void ResetForTests();
};

}  // namespace KerboStudio::KerboLibs::Notifications
