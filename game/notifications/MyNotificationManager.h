#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/content/LocalizedString.h"
#include "engine/content/LocalizedStringArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/notifications/INotificationSettingsAccess.h"

namespace Engine {
struct Locale;
}

namespace Plumwick::GameEvents::Gameplay {
struct LevelCompletedEvent;
}

namespace Plumwick::Analytics {

// The game's local notifications: at every launch the whole schedule is made again (thirteen
// re-engagement notifications over 60 days and the daily gift's), the player switches them on and
// off in the settings (kept in the settings record), and the permission is asked after the first
// level. A permission the system withdraws switches them off. Main thread.
class MyNotificationManager final : public Engine::Component {
public:
    struct NotificationChannel final {
        static constexpr const char* MAIN = "Main";
    };
    // Every notification of the game has an empty title.
    static constexpr const char* NOTIFICATION_TITLE = "";
    // A candidate text that is missing from its list.
    static constexpr const char* FALLBACK_TEXT = "Plumwick!";
    // The re-engagement notifications, in days after the launch.
    static constexpr int REENGAGEMENT_DAYS[] = {1, 2, 3, 4, 5, 7, 10, 15, 20, 25, 30, 45, 60};

    // Candidate texts of the re-engagement notification that many days ahead; one is picked at random.
    Engine::LocalizedStringArray notificationTextsT01;
    Engine::LocalizedStringArray notificationTextsT02;
    Engine::LocalizedStringArray notificationTextsT03;
    Engine::LocalizedStringArray notificationTextsT04;
    Engine::LocalizedStringArray notificationTextsT05;
    Engine::LocalizedStringArray notificationTextsT07;
    Engine::LocalizedStringArray notificationTextsT010;
    Engine::LocalizedStringArray notificationTextsT015;
    Engine::LocalizedStringArray notificationTextsT020;
    Engine::LocalizedStringArray notificationTextsT025;
    Engine::LocalizedStringArray notificationTextsT030;
    Engine::LocalizedStringArray notificationTextsT045;
    Engine::LocalizedStringArray notificationTextsT060;
    // The daily gift is ready: ordinary days, day 3, day 7.
    Engine::LocalizedString dailyGiftReadyNotificationText;
    Engine::LocalizedString dailyGiftSpecialReadyNotificationText;
    Engine::LocalizedString dailyGiftBiggestReadyNotificationText;
    // One hour before the day-3 and the day-7 gift.
    Engine::LocalizedString dailyGiftSpecialOneHourLeftNotificationText;
    Engine::LocalizedString dailyGiftBiggestOneHourLeftNotificationText;

    // The candidate texts of a day of REENGAGEMENT_DAYS; std::invalid_argument for another day.
    Engine::LocalizedStringArray& TextsForDay(int day);
    const Engine::LocalizedStringArray& TextsForDay(int day) const;

    static MyNotificationManager* Instance();

    // Where the on/off flag is kept; without one the flag starts on and is not stored.
    static void SetSettingsAccess(std::shared_ptr<INotificationSettingsAccess> settingsAccess);

    // The launch step, once per run: reads the stored flag (switched off when the system does not
    // allow posting), reports a launch from a notification, and replaces the whole schedule.
    static Engine::Task<> InitAsync();
    static bool IsInitialized();
    // On until InitAsync has read the record.
    static bool IsNotificationsAllowed();
    // A new value is stored, applied (the cached schedule sent again, or cancelled), raised and
    // logged; the same value does nothing.
    static void SetNotificationsAllowed(bool allowed);
    // On: off at once. Off: asks for the permission and switches on only when it is granted; a
    // refusal without a dialog opens the system's notification settings.
    static Engine::Task<> ReverseNotificationStatus();
    static Engine::Event<bool>& OnNotificationStatusChanged();

    // The intent data this game writes: "t0_" and a day, "daily_gift_day_<d>_ready",
    // "daily_gift_day_<d>_1h_left". Anything else opens no analytics event.
    static bool IsGameNotificationData(std::string_view data);

    static void ResetForTests();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    // Cancels everything and schedules the series and the gift's notifications again.
    Engine::Task<> ReplaceScheduleAsync();
    void OnLocaleChanged(const Engine::Locale& locale);
    Engine::Task<> ScheduleReEngagementAsync();
    Engine::Task<> ScheduleDailyGiftAsync();
    void OnLevelCompleted(const GameEvents::Gameplay::LevelCompletedEvent& completed);
};

}  // namespace Plumwick::Analytics
