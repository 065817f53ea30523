/*
 * Schedules local notifications through the engine and keeps a copy of each in one map from
 * channel id to list, which cancelling by channel, listing and sending again work from. Scheduling
 * checks its input, draws an id that no cached entry uses, registers the channel, sends, and
 * caches last, so a throw on the way leaves no entry behind. Entries leave the cache by a cancel
 * with `removeFromCache`, by the sweep of fired ones that ends both bulk cancels, or by the test
 * reset. The permission request is separate from the cache and waits frame by frame for its
 * answer.
 */
#include "game/notifications/NotificationManager.h"

#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/device/LocalNotifications.h"
#include "engine/device/Permissions.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "game/ads/AppOpenAdManager.h"

namespace KerboStudio::KerboLibs::Notifications {
namespace {

// Built on the first call and shared by all methods here. The map sorts by channel id, so walks
// over it go in that order and not in the order the channels were first used.
std::map<std::string, std::vector<NotificationManager::Notification>>& Cache() {
    static std::map<std::string, std::vector<NotificationManager::Notification>> s_notificationsByChannel;
    return s_notificationsByChannel;
}

// Looks through every channel, because the system cancels by id alone and two channels must not
// share one.
bool IsCached(int id) {
    for (const auto& [channel, notifications] : Cache()) {
        for (const auto& notification : notifications) {
            if (notification.NotificationId == id) {
                return true;
            }
        }
    }
    return false;
}

// Apart from the engine's generator, so scheduling leaves the game's random sequence as it was.
std::mt19937& IdSource() {
    static std::mt19937 s_source{std::random_device{}()};
    return s_source;
}

// Draws again while the id belongs to a cached entry. An id that has left the cache may come up
// again, and 0 is a possible result.
int NewId() {
    int id = 0;
    do {
        id = NotificationManager::IdFromHash(IdSource()());
    } while (IsCached(id));
    return id;
}

// Called for each scheduling and before each sending again; no record is kept here of channels
// already registered.
void RegisterChannel(const std::string& channelId) {
    Engine::LocalNotifications::RegisterChannel(
        {channelId, channelId, channelId, Engine::NotificationImportance::High});
}

void Send(const NotificationManager::Notification& notification) {
    Engine::LocalNotification system;
    system.id = notification.NotificationId;
    system.channelId = notification.ChannelId;
    system.title = notification.Title;
    system.text = notification.Text;
    system.smallIcon = notification.SmallIcon;
    system.largeIcon = notification.LargeIcon;
    system.fireTimeUnixMilliseconds = notification.FireTime.UnixMilliseconds();
    system.data = notification.Data;
    system.showTimestamp = true;
    system.showInForeground = false;
    Engine::LocalNotifications::Send(system);
}

// Strictly later: a time equal to now counts as past. Scheduling and the sweep share this test, so
// an entry is refused and dropped by the same rule. Callers pass UTC.
bool IsAfterNow(const Engine::DateTime& utc) {
    return utc.UnixMilliseconds() > Engine::Clock::UtcNowMilliseconds();
}

void CleanupExpiredNotifications() {
    auto& cache = Cache();
    // The loop header has no increment because the body moves the iterator: `erase` returns the
    // next channel, and a channel that keeps entries is stepped over. Removing emptied channels
    // keeps `Cache().empty()` meaning that nothing is cached.
    for (auto channel = cache.begin(); channel != cache.end();) {
        std::erase_if(channel->second,
                      [](const auto& notification) { return !IsAfterNow(notification.FireTime); });
        channel = channel->second.empty() ? cache.erase(channel) : std::next(channel);
    }
}

// Takes the callback by value, since the coroutine outlives the call that started it. With
// `openSettings`, a refusal after 0.2 s opens the settings, while one after 3 s does not, as the
// player has then seen and answered a dialog.
Engine::Task<> RequestPermissionAsync(std::function<void()> onGranted, bool openSettings) {
    const double askedAt = Engine::Time::RealtimeSinceStartupAsDouble();
    const Engine::NotificationPermissionRequest request =
        Engine::Permissions::RequestNotificationPermission();
    while (request.Status() == Engine::NotificationPermissionStatus::RequestPending) {
        co_await Engine::NextFrame();
    }
    if (request.Status() == Engine::NotificationPermissionStatus::Allowed) {
        if (onGranted) {
            onGranted();
        }
        co_return;
    }
    if (openSettings &&
        Engine::Time::RealtimeSinceStartupAsDouble() - askedAt < NotificationManager::NO_DIALOG_SECONDS) {
        NotificationManager::OpenNotificationSettings();
    }
}

}  // namespace

int NotificationManager::ScheduleNotification(const std::string& channelId, const std::string& title,
                                              const std::string& text, Engine::DateTime fireTime,
                                              const std::string& smallIcon, const std::string& largeIcon,
                                              const std::string& data) {
    if (channelId.empty()) {
        throw std::invalid_argument("channelId: must not be empty");
    }
    // Converted before the check, so that the comparison, the cached copy and the sent time all
    // use the same UTC moment.
    const Engine::DateTime utc = fireTime.ToUniversalTime();
    if (!IsAfterNow(utc)) {
        throw std::invalid_argument("fireTime: fireTime must be in the future");
    }
    Notification notification{NewId(), channelId, title, text, smallIcon, largeIcon, utc, data};
    RegisterChannel(channelId);
    Send(notification);
    // The move comes after the send, which still needs the fields; from here on the id has to be
    // read from the cached entry. The index operator creates the list for a channel's first
    // notification.
    Cache()[channelId].push_back(std::move(notification));
    return Cache()[channelId].back().NotificationId;
}

int NotificationManager::IdFromHash(uint32_t hash) {
    // Clears the top bit: 0x80000005 becomes 5 and 0xffffffff becomes 2147483647. Draws that
    // differ only in that bit give the same id, which the loop in NewId catches when the id is
    // cached.
    return static_cast<int>(hash & 0x7fffffffu);
}

void NotificationManager::CancelNotification(const std::string& channelId, int id, bool removeFromCache) {
    // Runs whether or not the id is cached. The channel id matters only for the removal below, so
    // an id cached under another channel is cancelled at the system but keeps its entry.
    Engine::LocalNotifications::Cancel(id);
    if (!removeFromCache) {
        return;
    }
    auto& cache = Cache();
    if (const auto channel = cache.find(channelId); channel != cache.end()) {
        std::erase_if(channel->second,
                      [id](const auto& notification) { return notification.NotificationId == id; });
        if (channel->second.empty()) {
            cache.erase(channel);
        }
    }
}

void NotificationManager::CancelAllNotificationsInChannel(const std::string& channelId,
                                                          bool removeFromCache) {
    auto& cache = Cache();
    // Only ids found in the cache can be cancelled here, so a channel without entries leads to no
    // cancel call at all.
    if (const auto channel = cache.find(channelId); channel != cache.end()) {
        for (const Notification& notification : channel->second) {
            Engine::LocalNotifications::Cancel(notification.NotificationId);
        }
        if (removeFromCache) {
            cache.erase(channel);
        }
    }
    CleanupExpiredNotifications();
}

void NotificationManager::CancelAllNotifications(bool removeFromCache) {
    Engine::LocalNotifications::CancelAll();
    if (removeFromCache) {
        Cache().clear();
    }
    CleanupExpiredNotifications();
}

void NotificationManager::ScheduleAllCachedNotifications() {
    // Passing false keeps the entries to be sent, while the sweep inside still drops the fired
    // ones. Clearing the system first means that what is scheduled afterwards comes from the cache
    // alone.
    CancelAllNotifications(false);
    if (Cache().empty()) {
        return;
    }
    // Channels come before any notification, because Android does not show one whose channel does
    // not exist.
    for (const auto& [channelId, notifications] : Cache()) {
        RegisterChannel(channelId);
    }
    for (const auto& [channelId, notifications] : Cache()) {
        for (const Notification& notification : notifications) {
            Send(notification);
        }
    }
}

Engine::Task<> NotificationManager::RequestPermission(std::function<void()> onGranted, bool openSettings) {
    return RequestPermissionAsync(std::move(onGranted), openSettings);
}

bool NotificationManager::IsNotificationsAllowedNative() {
    return Engine::Permissions::NotificationPermissionToPost() ==
           Engine::NotificationPermissionStatus::Allowed;
}

void NotificationManager::OpenNotificationSettings() {
    Plumwick::Ads::AppOpenAdManager::SetSafeExit(0.0f);
    Engine::Permissions::OpenNotificationSettings();
}

// Writes to the argument only on success, so on false the caller's record is unchanged. The result
// is not added to the cache.
bool NotificationManager::TryGetNotificationLaunchDetails(Notification& notification) {
    std::optional<Engine::LocalNotification> launch;
    try {
        launch = Engine::LocalNotifications::LaunchIntent();
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("Error getting Android notification details: ") + error.what());
        return false;
    }
    if (!launch) {
        return false;
    }
    notification.NotificationId = launch->id;
    notification.ChannelId = launch->channelId;
    notification.Title = launch->title;
    notification.Text = launch->text;
    notification.SmallIcon = launch->smallIcon;
    notification.LargeIcon = launch->largeIcon;
    notification.FireTime = Engine::DateTime::FromUnixMilliseconds(launch->fireTimeUnixMilliseconds);
    notification.Data = launch->data;
    return true;
}

// Returns copies, so changes to the result do not reach the cache. Entries that have fired are
// included until a bulk cancel sweeps them out.
std::vector<NotificationManager::Notification> NotificationManager::GetAllNotifications() {
    std::vector<Notification> all;
    for (const auto& [channelId, notifications] : Cache()) {
        all.insert(all.end(), notifications.begin(), notifications.end());
    }
    return all;
}

void NotificationManager::ResetForTests() {
    Cache().clear();
}

}  // namespace KerboStudio::KerboLibs::Notifications
