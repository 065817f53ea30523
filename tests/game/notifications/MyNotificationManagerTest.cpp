/*
 * Drives MyNotificationManager through its static interface against a scripted device, scripted
 * system notifications and settings held in memory. StartWith puts the stored flag in place,
 * creates the components and runs InitAsync; a test then toggles the switch, raises a level event,
 * runs frames or sends the app to the background. Results are read from the system's schedule, the
 * cache in NotificationManager, the saved values, the reported changes and the logs. The managers
 * keep static state, so SetUp and TearDown reset them, and whatever the launch reads has to be
 * scripted before InitAsync.
 */
#include "game/notifications/MyNotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Localization.h"
#include "engine/content/LocalizedString.h"
#include "engine/device/Device.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/device/ScriptedNotificationsBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelCompletedEvent.h"
#include "game/common/Events/LevelSkippedEvent.h"
#include "game/common/Services/GameServices.h"
#include "game/notifications/NotificationManager.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::PermissionKind;
using Engine::PermissionState;
using KerboStudio::KerboLibs::Notifications::NotificationManager;
using Plumwick::Analytics::FirebaseEventManager;
using Plumwick::Analytics::INotificationSettingsAccess;
using Plumwick::Analytics::MyNotificationManager;

// Stands in for the stored on/off flag. Both tasks are complete when returned, so InitAsync and
// the setter need no frame to get past them.
class MemorySettings final : public INotificationSettingsAccess {
public:
    explicit MemorySettings(bool enabled) : enabled(enabled) {}
    Engine::Task<bool> ReadEnabledAsync() override { return Engine::Task<bool>::FromResult(enabled); }
    Engine::Task<bool> SaveEnabledAsync(bool value) override {
        // Recorded and taken over even when writable is false; that flag changes just the result,
        // so a test can tell a refused save from one that was never tried.
        saves.push_back(value);
        enabled = value;
        return Engine::Task<bool>::FromResult(writable);
    }

    bool enabled;
    bool writable = true;
    std::vector<bool> saves;
};

class MyNotificationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        MyNotificationManager::ResetForTests();
        FirebaseEventManager::ResetForTests();
        FirebaseEventManager::Start();
        // The call log may already hold records at this point; SentNames skips this many, so tests
        // compare just what came after.
        _eventsBefore = FirebaseEventManager::CallLog().Records().size();
        _changes = MyNotificationManager::OnNotificationStatusChanged().Subscribe(
            [this](bool value) { _reported.push_back(value); });
    }
    void TearDown() override {
        MyNotificationManager::ResetForTests();
        FirebaseEventManager::ResetForTests();
    }

    // The order matters: the settings access and the service locator are in place before
    // InitAsync, which takes the flag and schedules. The settings are shared with the manager, so
    // the caller sees later saves through the returned pointer.
    std::shared_ptr<MemorySettings> StartWith(bool stored) {
        auto settings = std::make_shared<MemorySettings>(stored);
        MyNotificationManager::SetSettingsAccess(settings);
        // The service locator of the game, without a daily gift.
        Engine::SceneObject::Create("GameServices").AddComponent<Plumwick::GameServices>();
        Engine::SceneObject::Create("Notifications").AddComponent<MyNotificationManager>();
        EXPECT_TRUE(MyNotificationManager::InitAsync().IsCompletedSuccessfully());
        return settings;
    }

    // The names of the analytics events sent since the test began.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        const auto records = FirebaseEventManager::CallLog().Records();
        for (size_t i = _eventsBefore; i < records.size(); ++i) {
            names.push_back(records[i].at("name"));
        }
        return names;
    }

    size_t AllowEvents() const {
        const std::vector<std::string> names = SentNames();
        return static_cast<size_t>(std::count(names.begin(), names.end(), "c_notification_allow_android"));
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    Engine::EventToken _changes;
    size_t _eventsBefore = 0;
    std::vector<bool> _reported;
};

// No component was created, so the static call has no manager to work on; it must still end as a
// normally completed task, not a failed one.
TEST_F(MyNotificationManagerTest, InitWithoutAnInstanceOnlyLogs) {
    EXPECT_TRUE(MyNotificationManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(_log.Contains("MyNotificationManager instance not found!"));
}

class StoredFlag : public MyNotificationManagerTest, public ::testing::WithParamInterface<bool> {};

// Both flag values fill the cache with the full series; the flag decides whether the system gets
// it too. This is what lets a later switch-on bring the schedule back without a new launch.
TEST_P(StoredFlag, InitTakesTheStoredFlagAndSchedulesOrCancels) {
    const bool stored = GetParam();
    StartWith(stored);
    EXPECT_EQ(MyNotificationManager::IsNotificationsAllowed(), stored);
    EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
              stored ? std::size(MyNotificationManager::REENGAGEMENT_DAYS) : 0u);
    EXPECT_EQ(NotificationManager::GetAllNotifications().size(),
              std::size(MyNotificationManager::REENGAGEMENT_DAYS))
        << "switched off, the schedule waits in the cache";
    EXPECT_TRUE(_reported.empty()) << "reading the stored flag is no change";
}

INSTANTIATE_TEST_SUITE_P(OffAndOn, StoredFlag, ::testing::Bool());

TEST_F(MyNotificationManagerTest, ANewValueIsStoredRaisedAndLoggedTheSameValueDoesNothing) {
    auto settings = StartWith(true);
    MyNotificationManager::SetNotificationsAllowed(true);
    EXPECT_TRUE(settings->saves.empty());
    EXPECT_TRUE(_reported.empty());

    // From here the save reports failure. The switch still goes off, the change is raised and the
    // system's schedule is emptied; the failure shows as a single warning.
    settings->writable = false;
    MyNotificationManager::SetNotificationsAllowed(false);
    EXPECT_EQ(settings->saves, std::vector<bool>{false});
    EXPECT_EQ(_reported, std::vector<bool>{false});
    EXPECT_TRUE(_log.Contains("Notification status updated!: False"));
    EXPECT_TRUE(Engine::LocalNotifications::Scheduled().empty())
        << "switched off, nothing is left at the system";
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u) << "a failed save is logged";
}

TEST_F(MyNotificationManagerTest, ReversingAsksForThePermissionOnlyWhenSwitchingOn) {
    auto settings = StartWith(true);
    // Asked from here on, the system has not decided yet and refuses in its dialog.
    auto& device = Engine::Device::Scripted();
    // Set after StartWith, because a launch that finds the permission undecided turns a stored on
    // flag off.
    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Notifications, {PermissionState::DeniedOrRestricted, 0});

    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(device.RequestCount(PermissionKind::Notifications), 0) << "switching off asks nothing";

    // The refusal scripted above is used here, with an answer after 0 frames, so the task is
    // complete without running any. It saves and raises nothing, which is why both lists at the
    // end hold two entries for three reversals.
    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed()) << "a refused permission leaves them off";
    EXPECT_EQ(AllowEvents(), 0u);

    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Notifications, {PermissionState::Granted, 2});
    // This answer takes two frames. The flag stays off while the task waits, and four frames leave
    // room for the answer and for what follows it.
    auto reverse = MyNotificationManager::ReverseNotificationStatus();
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed()) << "not before the answer";
    _engine.Frames(4);
    EXPECT_TRUE(reverse.IsCompletedSuccessfully());
    EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(AllowEvents(), 1u);
    EXPECT_EQ(settings->saves, (std::vector<bool>{false, true}));
    EXPECT_EQ(_reported, (std::vector<bool>{false, true}));
}

// The ids of what stands scheduled at the system, with their fire times, in fire-time order.
std::vector<std::pair<int32_t, int64_t>> SystemSchedule() {
    std::vector<std::pair<int32_t, int64_t>> schedule;
    for (const Engine::LocalNotification& notification : Engine::LocalNotifications::Scheduled()) {
        schedule.emplace_back(notification.id, notification.fireTimeUnixMilliseconds);
    }
    return schedule;
}

TEST_F(MyNotificationManagerTest, TheReEngagementSeriesFiresAtTheLaunchTimeOfEachDayAndGoesAfterEveryLaunch) {
    StartWith(true);
    const std::vector<Engine::LocalNotification> scheduled = Engine::LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), std::size(MyNotificationManager::REENGAGEMENT_DAYS));
    const int64_t launch = Engine::Clock::UtcNowMilliseconds();
    for (size_t i = 0; i < scheduled.size(); ++i) {
        const int day = MyNotificationManager::REENGAGEMENT_DAYS[i];
        SCOPED_TRACE(day);
        EXPECT_EQ(scheduled[i].data, "t0_" + std::to_string(day));
        EXPECT_EQ(scheduled[i].channelId, "Main");
        EXPECT_EQ(scheduled[i].title, "");
        EXPECT_EQ(scheduled[i].text, "") << "no candidate texts were set";
        // The LL suffix makes the product 64-bit: 25 days are 2,160,000,000 ms, more than a 32-bit
        // int holds. Day 1 fires 86,400,000 ms after the launch, at the same time of day.
        EXPECT_EQ(scheduled[i].fireTimeUnixMilliseconds, launch + day * 86'400'000LL);
        EXPECT_GE(scheduled[i].id, 0);
    }
}

TEST(NotificationIds, AreTheRandomDrawMaskedToThirtyOneBitsSoNoneIsNegative) {
    const struct {
        uint32_t hash;
        // Clearing the top bit maps 0x80000000 to 0 and 0xffffffff to 0x7fffffff. Hashes that
        // differ in that bit alone share an id, as the second and third case show, so the mask
        // does not keep ids unique.
        int id;
    } cases[] = {{0x80000000u, 0}, {0xffffffffu, 0x7fffffff}, {0x7fffffffu, 0x7fffffff}, {12345u, 12345}};
    for (const auto& c : cases) {
        EXPECT_EQ(NotificationManager::IdFromHash(c.hash), c.id) << c.hash;
    }
}

// Follows one schedule through off and on. Switching off empties the system but not the cache, and
// switching on sends the cached entries as they are, so nothing is drawn or timed anew.
TEST_F(MyNotificationManagerTest, TheToggleCancelsAtTheSystemAndSendsTheSameScheduleAgain) {
    StartWith(true);
    const auto launched = SystemSchedule();
    ASSERT_EQ(launched.size(), std::size(MyNotificationManager::REENGAGEMENT_DAYS));

    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_TRUE(SystemSchedule().empty());
    EXPECT_EQ(NotificationManager::GetAllNotifications().size(), launched.size()) << "kept for the way back";

    // The system still allows posting: it answers at once, with no dialog.
    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(AllowEvents(), 1u);
    EXPECT_EQ(SystemSchedule(), launched) << "the same ids at the same times";
    EXPECT_EQ(_reported, (std::vector<bool>{false, true}));
    EXPECT_EQ(Engine::Device::Scripted().OpenNotificationSettingsCount(), 0);
}

struct LevelCase {
    const char* name;
    bool on;
    int levelNo;
    bool skipped;
    bool asks;
};

class LevelCompleted : public MyNotificationManagerTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LevelCompleted, AsksForThePermissionAfterTheFirstLevelOnlyAndOnlyWhileOff) {
    const LevelCase& c = GetParam();
    StartWith(c.on);
    auto& device = Engine::Device::Scripted();
    // As in the reversal test, set after the launch, or the Level1WhileOn case would already be
    // off when its event arrives.
    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Notifications, {PermissionState::Granted, 3});

    if (c.skipped) {
        Plumwick::GameEvents::GameplayEvents::Raise(
            Plumwick::GameEvents::Gameplay::LevelSkippedEvent(c.levelNo));
    } else {
        Plumwick::GameEvents::GameplayEvents::Raise(
            Plumwick::GameEvents::Gameplay::LevelCompletedEvent(c.levelNo));
    }
    // The grant comes after three frames; six let the request, the answer and the switch-on
    // finish, and in the other cases give an unwanted request time to show.
    _engine.Frames(6);

    EXPECT_EQ(device.RequestCount(PermissionKind::Notifications), c.asks ? 1 : 0);
    EXPECT_EQ(AllowEvents(), c.asks ? 1u : 0u);
    EXPECT_EQ(MyNotificationManager::IsNotificationsAllowed(), c.on || c.asks);
    EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
              c.on || c.asks ? std::size(MyNotificationManager::REENGAGEMENT_DAYS) : 0u);
}

// Each of the last three cases changes one thing from the first: the level number, the flag or the
// kind of event. Only the first should ask, so a skipped level 1 does not count as completed.
INSTANTIATE_TEST_SUITE_P(Levels, LevelCompleted,
                         ::testing::Values(LevelCase{"Level1WhileOff", false, 1, false, true},
                                           LevelCase{"Level2WhileOff", false, 2, false, false},
                                           LevelCase{"Level1WhileOn", true, 1, false, false},
                                           LevelCase{"Level1SkippedWhileOff", false, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// At 60 frames a second: within half a second the system cannot have shown a dialog.
struct RefusalCase {
    // Frames between the request and the refusal. At 60 a second 20 frames are about 333 ms, under
    // the half second, and 40 are about 667 ms, over it.
    int answerFrames;
    bool opensSettings;
};

class Refusal : public MyNotificationManagerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, WithoutADialogOpensTheNotificationSettingsAndALaterOneDoesNot) {
    const RefusalCase& c = GetParam();
    // IsSafeExit is static state of the advertisement manager and is checked below, so it is
    // cleared here and again at the end, for the next test.
    Plumwick::Ads::AppOpenAdManager::ResetForTests();
    StartWith(false);
    auto& device = Engine::Device::Scripted();
    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Notifications,
                         {PermissionState::DeniedOrRestricted, c.answerFrames});

    auto reverse = MyNotificationManager::ReverseNotificationStatus();
    _engine.Frames(c.answerFrames + 2);

    EXPECT_TRUE(reverse.IsCompletedSuccessfully());
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(device.OpenNotificationSettingsCount(), c.opensSettings ? 1 : 0);
    EXPECT_EQ(Plumwick::Ads::AppOpenAdManager::IsSafeExit(), c.opensSettings)
        << "the trip to the settings shows no app-open advertisement on return";
    EXPECT_EQ(AllowEvents(), 0u);
    Plumwick::Ads::AppOpenAdManager::ResetForTests();
}

INSTANTIATE_TEST_SUITE_P(AnswerFrames, Refusal,
                         ::testing::Values(RefusalCase{0, true}, RefusalCase{20, true},
                                           RefusalCase{40, false}),
                         [](const auto& info) {
                             return "After" + std::to_string(info.param.answerFrames) + "Frames";
                         });

TEST_F(MyNotificationManagerTest, AReturnFromTheBackgroundSwitchesOffWhenTheSystemWithdrewThePermission) {
    StartWith(true);
    auto& device = Engine::Device::Scripted();
    const auto background = [&] {
        // Two frames pass in each state, so that the departure and the return are both seen as
        // changes; setting the flag back at once would leave nothing to notice.
        device.State().appInBackground = true;
        _engine.Frames(2);
        device.State().appInBackground = false;
        _engine.Frames(2);
    };
    background();
    EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed()) << "still allowed";

    device.SetPermission(PermissionKind::Notifications, PermissionState::DeniedOrRestricted);
    background();
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_TRUE(Engine::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(_reported, std::vector<bool>{false});

    // The permission is back, yet a return to the game does not switch the flag on again; that
    // takes a reversal.
    device.SetPermission(PermissionKind::Notifications, PermissionState::Granted);
    background();
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed()) << "switching on is the player's";
}

TEST_F(MyNotificationManagerTest, AStoredOnFlagFollowsASystemThatDoesNotAllowPosting) {
    // Here the permission is undecided before the launch, so InitAsync itself turns the flag off
    // and saves that. The series is still built and cached, ready for a later switch-on.
    Engine::Device::Scripted().SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    auto settings = StartWith(true);
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(settings->saves, std::vector<bool>{false});
    EXPECT_TRUE(Engine::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(NotificationManager::GetAllNotifications().size(),
              std::size(MyNotificationManager::REENGAGEMENT_DAYS));
}

struct LaunchCase {
    const char* name;
    // A present but empty string is a launch with empty data and is treated as foreign, unlike
    // nullopt, which gives neither event nor warning.
    std::optional<std::string> data;  // none: not opened from a notification
    const char* event;                // nullptr: none
};

class Launch : public MyNotificationManagerTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(Launch, FromANotificationIsReportedOnlyForTheDataThisGameWrites) {
    const LaunchCase& c = GetParam();
    // The intent is read during the launch, so the backend and its intent have to be set before
    // StartWith.
    Engine::ScriptedNotificationsBackend& system = Engine::LocalNotifications::UseScriptedBackend();
    if (c.data) {
        Engine::LocalNotification launched;
        launched.id = 77;
        launched.channelId = "Main";
        launched.data = *c.data;
        system.SetLaunchIntent(launched);
    }
    StartWith(true);

    EXPECT_EQ(SentNames(),
              c.event != nullptr ? std::vector<std::string>{c.event} : std::vector<std::string>{});
    // Data was given but no event is expected: the launch must warn once and send nothing, and it
    // schedules the series all the same.
    const bool foreign = c.data && c.event == nullptr;
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), foreign ? 1u : 0u);
    if (foreign && !c.data->empty()) {
        EXPECT_FALSE(_log.Contains(*c.data)) << "the foreign text stays out of the log";
    }
    EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
              std::size(MyNotificationManager::REENGAGEMENT_DAYS));
}

// Accepted data is wrapped as it stands: "t0_15" becomes "c_notification_t0_15_android". Among the
// refused ones are near misses that a prefix or loose number check would let through, such as
// "t0_015", "t0_15x" and gift day 8, and one with a line break, which must not reach an event
// name.
INSTANTIATE_TEST_SUITE_P(IntentData, Launch,
                         ::testing::Values(LaunchCase{"NoNotification", std::nullopt, nullptr},
                                           LaunchCase{"FifteenDays", "t0_15", "c_notification_t0_15_android"},
                                           LaunchCase{"OneDay", "t0_1", "c_notification_t0_1_android"},
                                           LaunchCase{"GiftReady", "daily_gift_day_3_ready",
                                                      "c_notification_daily_gift_day_3_ready_android"},
                                           LaunchCase{"GiftHourLeft", "daily_gift_day_7_1h_left",
                                                      "c_notification_daily_gift_day_7_1h_left_android"},
                                           LaunchCase{"NoDay", "t0_", nullptr},
                                           LaunchCase{"LeadingZero", "t0_015", nullptr},
                                           LaunchCase{"TrailingText", "t0_15x", nullptr},
                                           LaunchCase{"Negative", "t0_-1", nullptr},
                                           LaunchCase{"NoSuchGiftDay", "daily_gift_day_8_ready", nullptr},
                                           LaunchCase{"LongerGiftName", "daily_gift_day_3_readyy", nullptr},
                                           LaunchCase{"Foreign", "purchase_completed\nc_fake", nullptr},
                                           LaunchCase{"Empty", "", nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed read of the intent counts as no notification: the error text goes to the log, no event
// is sent and the full series is scheduled.
TEST_F(MyNotificationManagerTest, AnUnreadableLaunchIntentIsLoggedAndTheLaunchGoesOn) {
    Engine::LocalNotifications::UseScriptedBackend().FailLaunchIntent("no intent extras");
    StartWith(true);
    EXPECT_TRUE(_log.Contains("Error getting Android notification details: no intent extras"));
    EXPECT_TRUE(SentNames().empty());
    EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
              std::size(MyNotificationManager::REENGAGEMENT_DAYS));
}

}  // namespace

namespace {

TEST_F(MyNotificationManagerTest, AChangedLanguageWritesTheWaitingScheduleAgainInIt) {
    // Frames have to run until localization is ready; the locale and text lookups below rely on
    // it.
    ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(_engine));
    const auto select = [this](const char* code) {
        Engine::Localization::SetSelectedLocale(*Engine::Localization::GetLocale(code));
        _engine.Frames(2);
    };
    select("en");
    MyNotificationManager::SetSettingsAccess(std::make_shared<MemorySettings>(true));
    Engine::SceneObject::Create("GameServices").AddComponent<Plumwick::GameServices>();
    // StartWith does not fit here, as the texts have to be set between creating the component and
    // InitAsync, which picks them for the schedule.
    MyNotificationManager& manager =
        Engine::SceneObject::Create("Notifications").AddComponent<MyNotificationManager>();
    const Engine::LocalizedString dayOne("GeneralStringTable", "Notifications_T01_1");
    // One candidate leaves the choice of text nothing to vary, so the expected string is known.
    manager.TextsForDay(1).items = {dayOne};
    ASSERT_TRUE(MyNotificationManager::InitAsync().IsCompletedSuccessfully());
    const std::string english = dayOne.GetLocalizedString();
    ASSERT_FALSE(english.empty());
    // "(none)" tells a missing notification from one with an empty text. It is built as
    // std::string because both returns of the lambda must have the same type.
    const auto dayOneText = [] {
        for (const Engine::LocalNotification& notification : Engine::LocalNotifications::Scheduled()) {
            if (notification.data == "t0_1") {
                return notification.text;
            }
        }
        return std::string("(none)");
    };
    EXPECT_EQ(dayOneText(), english);

    // The start-up applies the player's language after the launch step has scheduled.
    select("de");
    const std::string german = dayOne.GetLocalizedString();
    // Equal texts in both languages would let the next check pass without any rewrite.
    ASSERT_NE(german, english);
    EXPECT_EQ(dayOneText(), german);
    EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
              std::size(MyNotificationManager::REENGAGEMENT_DAYS))
        << "the old schedule is replaced, not added to";
}

}  // namespace
