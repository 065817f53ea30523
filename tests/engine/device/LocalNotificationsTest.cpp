#include "engine/device/LocalNotifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/FileSystem.h"
#include "engine/device/DesktopNotificationsBackend.h"
#include "engine/device/NotificationSetFile.h"
#include "engine/device/ScriptedNotificationsBackend.h"
#include "engine/time/Clock.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::LocalNotification;
using Engine::LocalNotifications;
using Engine::NotificationChannelInfo;
using Engine::NotificationImportance;
using Engine::NotificationSetFile;

constexpr int64_t HOUR_MS = 3'600'000;

const NotificationChannelInfo MAIN{"Main", "Main", "Main", NotificationImportance::High};

LocalNotification At(int32_t id, int64_t fromNowMilliseconds, std::string data = "") {
    LocalNotification notification;
    notification.id = id;
    notification.channelId = MAIN.id;
    notification.text = "text " + std::to_string(id);
    notification.fireTimeUnixMilliseconds = Engine::Clock::UtcNowMilliseconds() + fromNowMilliseconds;
    notification.data = std::move(data);
    return notification;
}

std::vector<int32_t> ScheduledIds() {
    std::vector<int32_t> ids;
    for (const LocalNotification& notification : LocalNotifications::Scheduled()) {
        ids.push_back(notification.id);
    }
    return ids;
}

class LocalNotificationsTest : public ::testing::Test {
protected:
    void TearDown() override { LocalNotifications::UseDefaultBackend(); }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
};

// Both backends keep the set in the data folder, so what one run scheduled is there in the next.
struct BackendCase {
    const char* name;
    std::function<void()> use;
};

class LocalNotificationsBackendTest : public LocalNotificationsTest,
                                      public ::testing::WithParamInterface<BackendCase> {};

TEST_P(LocalNotificationsBackendTest, TheSetIsKeptInTheDataFolderEarliestFirstAndOutlivesTheBackend) {
    GetParam().use();
    LocalNotifications::RegisterChannel(MAIN);
    LocalNotifications::Send(At(7, 3 * HOUR_MS, "t0_2"));
    LocalNotifications::Send(At(3, 1 * HOUR_MS, "t0_1"));
    LocalNotifications::Send(At(9, 2 * HOUR_MS));
    LocalNotification replaced = At(9, 4 * HOUR_MS, "again");
    LocalNotifications::Send(replaced);
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{3, 7, 9})) << "an id sent again replaces the earlier one";
    ASSERT_TRUE(Engine::FileSystem::FileExists(NotificationSetFile::FilePath()));

    GetParam().use();  // the next run's backend, on the same folder
    const std::vector<LocalNotification> reread = LocalNotifications::Scheduled();
    ASSERT_EQ(reread.size(), 3u);
    EXPECT_EQ(reread[0], At(3, 1 * HOUR_MS, "t0_1"));
    EXPECT_EQ(reread[2], replaced);
    LocalNotifications::Send(At(11, HOUR_MS / 2));  // the channel came back with the set

    LocalNotifications::Cancel(7);
    LocalNotifications::Cancel(12345);
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{11, 3, 9}));

    Engine::Clock::JumpForward(HOUR_MS);
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{9})) << "fired ones are no longer scheduled";

    LocalNotifications::CancelAll();
    GetParam().use();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Backends, LocalNotificationsBackendTest,
    ::testing::Values(BackendCase{"Scripted", [] { LocalNotifications::UseScriptedBackend(); }},
                      BackendCase{"Desktop", [] { LocalNotifications::UseDesktopBackend(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationsTest, ABadNotificationIsRefusedAndNothingIsScheduled) {
    LocalNotifications::UseScriptedBackend();
    LocalNotifications::RegisterChannel(MAIN);
    struct Case {
        const char* what;
        std::function<void(LocalNotification&)> spoil;
        bool invalidArgument;
    };
    const Case cases[] = {
        {"empty channel", [](LocalNotification& n) { n.channelId.clear(); }, true},
        {"negative id", [](LocalNotification& n) { n.id = -1; }, true},
        {"unregistered channel", [](LocalNotification& n) { n.channelId = "Other"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalNotification notification = At(1, HOUR_MS);
        c.spoil(notification);
        if (c.invalidArgument) {
            EXPECT_THROW(LocalNotifications::Send(notification), std::invalid_argument);
        } else {
            EXPECT_THROW(LocalNotifications::Send(notification), std::logic_error);
        }
    }
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_THROW(LocalNotifications::RegisterChannel({}), std::invalid_argument);
}

TEST_F(LocalNotificationsTest, AnUnreadableFileIsLoggedOnceAndReplacedByTheNextChange) {
    const char* contents[] = {
        "not json",
        R"({"channels": [], "notifications": [{"id": "seven", "channelId": "Main", "fireTimeUnixMilliseconds": 1}]})",
        R"({"channels": [], "notifications": [{"id": -5, "channelId": "Main", "fireTimeUnixMilliseconds": 1}]})",
        R"({"channels": [{"id": "Main"}]})",
    };
    for (const char* content : contents) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(NotificationSetFile::FilePath(), content));
        LocalNotifications::UseScriptedBackend();
        const size_t warningsBefore = _log.Lines(Engine::LogSeverity::Warning).size();
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), warningsBefore + 1);

        LocalNotifications::RegisterChannel(MAIN);
        LocalNotifications::Send(At(4, HOUR_MS));
        LocalNotifications::UseScriptedBackend();
        EXPECT_EQ(ScheduledIds(), std::vector<int32_t>{4});
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), warningsBefore + 1);
    }
}

TEST_F(LocalNotificationsTest, TheLaunchIntentIsWhatOpenedTheAppOrAFailureToReadIt) {
    Engine::ScriptedNotificationsBackend& scripted = LocalNotifications::UseScriptedBackend();
    EXPECT_EQ(LocalNotifications::LaunchIntent(), std::nullopt);
    scripted.SetLaunchIntent(At(5, -HOUR_MS, "t0_15"));
    ASSERT_TRUE(LocalNotifications::LaunchIntent().has_value());
    EXPECT_EQ(LocalNotifications::LaunchIntent()->data, "t0_15");
    scripted.FailLaunchIntent("intent unreadable");
    EXPECT_THROW(LocalNotifications::LaunchIntent(), std::runtime_error);

    LocalNotifications::UseDesktopBackend();
    EXPECT_EQ(LocalNotifications::LaunchIntent(), std::nullopt);
}

TEST_F(LocalNotificationsTest, TheDesktopLogsEachChangeWithoutItsText) {
    LocalNotifications::UseDesktopBackend();
    LocalNotifications::RegisterChannel(MAIN);
    LocalNotification notification = At(21, HOUR_MS);
    notification.text = "Come back and play";
    LocalNotifications::Send(notification);
    LocalNotifications::CancelAll();
    EXPECT_TRUE(_log.Contains("Notifications: 21 scheduled on Main for "));
    EXPECT_TRUE(_log.Contains("Notifications: all cancelled"));
    EXPECT_FALSE(_log.Contains("Come back"));
}

}  // namespace
