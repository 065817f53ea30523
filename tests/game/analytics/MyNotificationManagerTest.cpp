/*
 * Drives the static notification switch and compares what it leaves behind: saves in an in-memory
 * store, values raised to a subscriber, notifications scheduled, permission requests and log
 * lines. The fixture resets both managers before and after each test, because their state is
 * static and would carry over. StartWith hands over the store, creates the component in a scene
 * and then runs the init, in that order. The tests change the switch from there and read the
 * effects back.
 */
#include "game/analytics/MyNotificationManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/device/Device.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/NotificationManager.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::PermissionKind;
using Engine::PermissionState;
using KerboStudio::KerboLibs::Notifications::NotificationManager;
using Plumwick::Analytics::FirebaseEventManager;
using Plumwick::Analytics::INotificationSettingsAccess;
using Plumwick::Analytics::MyNotificationManager;

// Both tasks are already finished when they are returned, so the init can complete within its own
// call, which StartWith checks without running a frame.
class MemorySettings final : public INotificationSettingsAccess {
public:
    explicit MemorySettings(bool enabled) : enabled(enabled) {}
    Engine::Task<bool> ReadEnabledAsync() override { return Engine::Task<bool>::FromResult(enabled); }
    Engine::Task<bool> SaveEnabledAsync(bool value) override {
        saves.push_back(value);
        enabled = value;
        // With writable false the value has still been recorded and kept; only the answer reports
        // the failure. A test can therefore see the attempt in saves.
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
        // Taken after Start, so that calls logged while starting are not counted. AllowEvents
        // begins at this index: with 3 records here and 5 later it looks at records 3 and 4.
        _eventsBefore = FirebaseEventManager::CallLog().Records().size();
        _changes = MyNotificationManager::OnNotificationStatusChanged().Subscribe(
            [this](bool value) { _reported.push_back(value); });
    }
    void TearDown() override {
        MyNotificationManager::ResetForTests();
        FirebaseEventManager::ResetForTests();
    }

    std::shared_ptr<MemorySettings> StartWith(bool stored) {
        auto settings = std::make_shared<MemorySettings>(stored);
        MyNotificationManager::SetSettingsAccess(settings);
        Engine::SceneObject::Create("Notifications").AddComponent<MyNotificationManager>();
        // An EXPECT, because gtest's fatal ASSERT returns without a value and cannot be used in a
        // function that returns the store.
        EXPECT_TRUE(MyNotificationManager::InitAsync().IsCompletedSuccessfully());
        return settings;
    }

    size_t AllowEvents() const {
        size_t count = 0;
        const auto records = FirebaseEventManager::CallLog().Records();
        for (size_t i = _eventsBefore; i < records.size(); ++i) {
            count += records[i].at("name") == "c_notification_allow_android" ? 1 : 0;
        }
        return count;
    }

    // Members are built in this order and destroyed in reverse, so the sink is in place before the
    // engine starts and outlasts it.
    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    Engine::EventToken _changes;
    size_t _eventsBefore = 0;
    std::vector<bool> _reported;
};

TEST_F(MyNotificationManagerTest, InitWithoutAnInstanceOnlyLogs) {
    EXPECT_TRUE(MyNotificationManager::InitAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(_log.Contains("MyNotificationManager instance not found!"));
}

class StoredFlag : public MyNotificationManagerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StoredFlag, InitTakesTheStoredFlagAndSchedulesOrCancels) {
    const bool stored = GetParam();
    StartWith(stored);
    EXPECT_EQ(MyNotificationManager::IsNotificationsAllowed(), stored);
    // A stored true gives one scheduled notification per entry of REENGAGEMENT_DAYS and a stored
    // false gives none, while the cache checked next holds the full number in both runs.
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

    settings->writable = false;
    MyNotificationManager::SetNotificationsAllowed(false);
    // The failing save undoes nothing: the attempt is recorded, the change is still raised and the
    // schedule is still emptied.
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
    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    device.ScriptRequest(PermissionKind::Notifications, {PermissionState::DeniedOrRestricted, 0});

    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(device.RequestCount(PermissionKind::Notifications), 0) << "switching off asks nothing";

    // The switch is off now, so this reversal tries to turn it on and meets the scripted refusal.
    // That must leave no allow event, no save and no raised value.
    EXPECT_TRUE(MyNotificationManager::ReverseNotificationStatus().IsCompletedSuccessfully());
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed()) << "a refused permission leaves them off";
    EXPECT_EQ(AllowEvents(), 0u);

    device.SetPermission(PermissionKind::Notifications, PermissionState::NotDetermined);
    // With 2 here the task is still open when the call returns and done after the four frames
    // below. With 0 in the refused request it was done at once.
    device.ScriptRequest(PermissionKind::Notifications, {PermissionState::Granted, 2});
    auto reverse = MyNotificationManager::ReverseNotificationStatus();
    EXPECT_FALSE(MyNotificationManager::IsNotificationsAllowed()) << "not before the answer";
    _engine.Frames(4);
    EXPECT_TRUE(reverse.IsCompletedSuccessfully());
    EXPECT_TRUE(MyNotificationManager::IsNotificationsAllowed());
    EXPECT_EQ(AllowEvents(), 1u);
    // Three reversals leave two entries: off gives false, the refused attempt adds nothing, and
    // the granted one gives true.
    EXPECT_EQ(settings->saves, (std::vector<bool>{false, true}));
    EXPECT_EQ(_reported, (std::vector<bool>{false, true}));
}

}  // namespace
