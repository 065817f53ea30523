/*
 * Schedules, cancels and rereads local notifications through the scripted and desktop backends,
 * which share one stored set in the data folder. Choosing a backend again stands for the next run
 * of the app: the new backend has to find channels and notifications in the file alone. Changes
 * are written through the job pool while it runs, so a test that looks at the file itself first
 * waits for the writes. Further tests put damaged files in place before choosing a backend and
 * check what is kept, what is logged and what is set aside.
 */
#include "engine/device/LocalNotifications.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/async/JobPool.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/content/AtomicFile.h"
#include "engine/content/FileSystem.h"
#include "engine/device/DesktopNotificationsBackend.h"
#include "engine/device/NotificationSetFile.h"
#include "engine/device/ScriptedNotificationsBackend.h"
#include "engine/time/Clock.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::LocalNotification;
using Engine::LocalNotifications;
using Engine::NotificationChannelInfo;
using Engine::NotificationImportance;
using Engine::NotificationSetFile;

constexpr int64_t HOUR_MS = 3'600'000;

// The JSON written by hand in the tests below spells this id out as "Main", so the two have to
// change together.
const NotificationChannelInfo MAIN{"Main", "Main", "Main", NotificationImportance::High};

// Builds a valid notification for the MAIN channel, timed from the engine clock at the moment of
// the call. A negative offset gives one that has already fired. Tests that need a bad notification
// start from this one and spoil a field.
LocalNotification At(int32_t id, int64_t fromNowMilliseconds, std::string data = "") {
    LocalNotification notification;
    notification.id = id;
    notification.channelId = MAIN.id;
    notification.text = "text " + std::to_string(id);
    notification.fireTimeUnixMilliseconds = Engine::Clock::UtcNowMilliseconds() + fromNowMilliseconds;
    notification.data = std::move(data);
    return notification;
}

// Keeps the order of Scheduled, which is by fire time and not by id, so the expected lists in the
// tests read as a timeline.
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

// Runs each test once per backend; a test calls GetParam().use() to install its backend, and calls
// it again to start afresh from the stored file.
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
    // 3 fires after one hour and 7 after three, while 9 has moved from two hours to four. Had the
    // first 9 been kept, it would stand before 7.
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{3, 7, 9})) << "an id sent again replaces the earlier one";
    // The write may still be queued on the job pool, and the file check below needs it finished.
    NotificationSetFile::WaitForWrites();
    ASSERT_TRUE(Engine::FileSystem::FileExists(NotificationSetFile::FilePath()));

    GetParam().use();  // the next run's backend, on the same folder
    const std::vector<LocalNotification> reread = LocalNotifications::Scheduled();
    // An assertion that ends the test, because the entries are indexed next.
    ASSERT_EQ(reread.size(), 3u);
    // At is called a second time here, so a full match needs the clock to read the same as when
    // the notification was sent. No frame is run in between.
    EXPECT_EQ(reread[0], At(3, 1 * HOUR_MS, "t0_1"));
    EXPECT_EQ(reread[2], replaced);
    LocalNotifications::Send(At(11, HOUR_MS / 2));  // the channel came back with the set

    LocalNotifications::Cancel(7);
    // An id that was never scheduled is ignored: no throw, and no warning, as the last check of
    // the test shows.
    LocalNotifications::Cancel(12345);
    // In fire order: 11 after half an hour, 3 after one hour, 9 after four.
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{11, 3, 9}));

    // One hour on, 11 and 3 are due, which leaves only 9.
    Engine::Clock::JumpForward(HOUR_MS);
    EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{9})) << "fired ones are no longer scheduled";

    LocalNotifications::CancelAll();
    // The empty set has to come back from the file as well, so cancelling is a stored change and
    // not only one in memory.
    GetParam().use();
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Backends, LocalNotificationsBackendTest,
    ::testing::Values(BackendCase{"Scripted", [] { LocalNotifications::UseScriptedBackend(); }},
                      BackendCase{"Desktop", [] { LocalNotifications::UseDesktopBackend(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where each write of the set ran, seen by the atomic write's observer.
std::atomic<int> s_writesOnMainThread{0};
// Both counters are atomic because the observer runs on whichever thread does the write, while the
// test reads them on the main thread.
std::atomic<int> s_writesElsewhere{0};

// The observer is told of several steps in one atomic write. Counting only the rename gives one
// count per finished write.
void CountWriter(Engine::AtomicWriteStep step, size_t) {
    if (step == Engine::AtomicWriteStep::Renamed) {
        ++(Engine::MainThreadQueue::IsMainThread() ? s_writesOnMainThread : s_writesElsewhere);
    }
}

struct WriterCase {
    const char* name;
    bool poolShutDown;
};

class LocalNotificationsWriterTest : public LocalNotificationsTest,
                                     public ::testing::WithParamInterface<WriterCase> {
protected:
    // The counters are static and outlive the fixture, so the second case would otherwise start
    // from the first one's total. The base class has no SetUp of its own; if it gains one, this
    // override must call it.
    void SetUp() override {
        s_writesOnMainThread = 0;
        s_writesElsewhere = 0;
        Engine::AtomicFile::SetObserver(CountWriter);
    }
    // The observer is global and would go on counting in later tests, so it is taken off first.
    // The base TearDown is hidden by this override and has to be called by name to bring the
    // default backend back.
    void TearDown() override {
        Engine::AtomicFile::SetObserver(nullptr);
        LocalNotificationsTest::TearDown();
    }
};

// A schedule replaced at start-up is a dozen flushed writes; the frame that makes them does not wait
// for the disk. Without a pool (after a quit) each change is still written, at once.
TEST_P(LocalNotificationsWriterTest, EveryChangeReachesTheFileInOrderOffTheMainThreadWhileThePoolRuns) {
    LocalNotifications::UseDesktopBackend();
    // Shut down before the first change, so in this case not one of the writes can go through the
    // pool.
    if (GetParam().poolShutDown) {
        Engine::JobPool::Shutdown();
    }
    LocalNotifications::RegisterChannel(MAIN);
    for (int32_t id = 1; id <= 12; ++id) {
        LocalNotifications::Send(At(id, id * HOUR_MS));
    }
    LocalNotifications::Cancel(5);
    // Needed before both the counters and the file are read, or late writes would be missing from
    // them.
    NotificationSetFile::WaitForWrites();

    // One channel, twelve notifications and one cancel make 14 changes, none of them merged with
    // another.
    EXPECT_EQ(s_writesOnMainThread + s_writesElsewhere, 14) << "one write per change";
    EXPECT_EQ(s_writesOnMainThread, GetParam().poolShutDown ? 14 : 0);
    const auto read = Engine::FileSystem::ReadAllText(NotificationSetFile::FilePath());
    ASSERT_TRUE(read.succeeded);
    const NotificationSetFile::Contents file = NotificationSetFile::Parse(read.text);
    std::vector<int32_t> stored;
    for (const LocalNotification& notification : file.notifications) {
        stored.push_back(notification.id);
    }
    // Id n fires n hours from now, so fire order and id order agree; only the cancelled 5 is
    // absent. A write finishing out of turn could leave an older set here.
    EXPECT_EQ(stored, (std::vector<int32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12}))
        << "the last change is the file";
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
}

INSTANTIATE_TEST_SUITE_P(Pool, LocalNotificationsWriterTest,
                         ::testing::Values(WriterCase{"Running", false}, WriterCase{"ShutDown", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalNotificationsTest, ABadNotificationIsRefusedAndNothingIsScheduled) {
    LocalNotifications::UseScriptedBackend();
    LocalNotifications::RegisterChannel(MAIN);
    struct Case {
        const char* what;
        std::function<void(LocalNotification&)> spoil;
        // std::invalid_argument derives from std::logic_error, and a check for the base type
        // accepts both. The narrower type is asked for where the value itself is malformed, the
        // wider one where the channel was not registered beforehand.
        bool invalidArgument;
    };
    const Case cases[] = {
        {"empty channel", [](LocalNotification& n) { n.channelId.clear(); }, true},
        {"negative id", [](LocalNotification& n) { n.id = -1; }, true},
        {"unregistered channel", [](LocalNotification& n) { n.channelId = "Other"; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh valid notification for each case, so the spoiled field is the only reason for a
        // refusal.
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

// A stored notification for the file, firing an hour from now.
nlohmann::json StoredNotification(int32_t id) {
    // Only these three fields are needed for an entry to be taken in; title, text and data may be
    // left out of the file.
    return {{"id", id},
            {"channelId", MAIN.id},
            {"fireTimeUnixMilliseconds", Engine::Clock::UtcNowMilliseconds() + HOUR_MS}};
}

// Appends to the file name itself: += adds no separator, so notifications.json becomes
// notifications.json.unreadable next to it, where /= would name a file inside a folder.
std::filesystem::path UnreadableFilePath() {
    std::filesystem::path aside = NotificationSetFile::FilePath();
    aside += NotificationSetFile::UNREADABLE_SUFFIX;
    return aside;
}

// One bad entry once emptied the whole set, and the next change wrote the empty set over the file.
TEST_F(LocalNotificationsTest, AnEntryOfTheWrongShapeIsSkippedWithOneWarningAndTheOthersCount) {
    // Still to fire, so an entry taken in would show among the scheduled.
    const int64_t later = Engine::Clock::UtcNowMilliseconds() + 3 * HOUR_MS;
    // Entries that are valid JSON but cannot be taken as a notification or channel. 1LL << 40, for
    // example, is 1,099,511,627,776, far past the int32 limit of 2,147,483,647, and has to be
    // refused rather than cut down to some other id.
    const struct {
        const char* what;
        const char* list;  // where the bad entry goes
        nlohmann::json entry;
    } cases[] = {
        {"id as text",
         "notifications",
         {{"id", "seven"}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", later}}},
        {"negative id",
         "notifications",
         {{"id", -5}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", later}}},
        {"id past int32",
         "notifications",
         {{"id", 1LL << 40}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", later}}},
        {"id a fraction",
         "notifications",
         {{"id", 2.5}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", later}}},
        {"fire time past any integer",
         "notifications",
         {{"id", 8}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", 1e300}}},
        {"no fire time", "notifications", {{"id", 8}, {"channelId", "Main"}}},
        {"empty channel",
         "notifications",
         {{"id", 8}, {"channelId", ""}, {"fireTimeUnixMilliseconds", later}}},
        {"title not a text",
         "notifications",
         {{"id", 8}, {"channelId", "Main"}, {"fireTimeUnixMilliseconds", later}, {"title", 3}}},
        {"notification not an object", "notifications", "eight"},
        {"channel without id", "channels", {{"name", "Other"}}},
        {"channel not an object", "channels", nlohmann::json::array({"Other"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json file = {{"channels", {{{"id", "Main"}, {"importance", "High"}}}},
                               {"notifications", {StoredNotification(3), StoredNotification(9)}}};
        // Goes in at index 1, so a bad notification stands between 3 and 9 and reading has to
        // carry on past it.
        file[c.list].insert(file[c.list].begin() + 1, c.entry);
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(NotificationSetFile::FilePath(), file.dump()));
        LocalNotifications::UseScriptedBackend();
        // Cleared after the backend is chosen, yet one warning is expected below: the file is read
        // on the first use of the backend, not when it is installed.
        _log.Clear();

        EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{3, 9}));
        EXPECT_TRUE(LocalNotifications::Backend().HasChannel("Main"));
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
        EXPECT_TRUE(_log.Contains("skipped 1 entries of the wrong shape"));
        // Skipping an entry is not the same as giving up on the file, so no copy is set aside.
        EXPECT_FALSE(std::filesystem::exists(UnreadableFilePath()));

        // The next change keeps them.
        LocalNotifications::Send(At(4, 2 * HOUR_MS));
        LocalNotifications::UseScriptedBackend();
        // 4 fires after two hours and the other two after one, so it comes last.
        EXPECT_EQ(ScheduledIds(), (std::vector<int32_t>{3, 9, 4}));
    }
}

TEST_F(LocalNotificationsTest, AListLeftOutReadsAsEmpty) {
    ASSERT_TRUE(Engine::FileSystem::WriteAllText(NotificationSetFile::FilePath(),
                                                 R"({"channels": [{"id": "Main"}]})"));
    LocalNotifications::UseScriptedBackend();
    EXPECT_TRUE(LocalNotifications::Backend().HasChannel("Main"));
    // A missing list counts as empty and gives no warning, unlike a list of the wrong type, which
    // makes the whole file unreadable in the test below.
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    EXPECT_TRUE(_log.Lines(Engine::LogSeverity::Warning).empty());
}

// An unreadable file once read as an empty set, which the next change wrote over it.
TEST_F(LocalNotificationsTest, AnUnreadableFileIsSetAsideOnceAndTheNextChangeLeavesItThere) {
    const nlohmann::json good = {{"channels", {{{"id", "Main"}}}},
                                 {"notifications", {StoredNotification(3)}}};
    // Each text fails as a whole, not by one entry. The last is the good set followed by
    // MAX_FILE_BYTES spaces, which JSON allows after a value, so its size is the only thing
    // against it.
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"not JSON", good.dump().substr(0, 40)},
        {"not an object", nlohmann::json::array({good}).dump()},
        {"notifications not a list", R"({"channels": [], "notifications": {"id": 3}})"},
        {"channels not a list", R"({"channels": "Main", "notifications": []})"},
        {"nested too deep", std::string(5000, '[') + std::string(5000, ']')},
        {"too large", good.dump() + std::string(NotificationSetFile::MAX_FILE_BYTES, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the copy left by the case before, so the one found later belongs to this case.
        // Removing a file that does not exist is no error.
        std::filesystem::remove(UnreadableFilePath());
        ASSERT_TRUE(Engine::FileSystem::WriteAllText(NotificationSetFile::FilePath(), c.text));
        LocalNotifications::UseScriptedBackend();
        _log.Clear();
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        // The second read must neither warn again nor set the file aside again, which the single
        // warning below confirms.
        EXPECT_TRUE(LocalNotifications::Scheduled().empty());
        ASSERT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
        EXPECT_TRUE(_log.Contains("Kept it as notifications.json.unreadable"));
        EXPECT_EQ(Plumwick::Testing::ReadBytes(UnreadableFilePath()), c.text);

        // The unreadable file yielded no channels, so Send would throw without this.
        LocalNotifications::RegisterChannel(MAIN);
        LocalNotifications::Send(At(4, HOUR_MS));
        LocalNotifications::UseScriptedBackend();
        EXPECT_EQ(ScheduledIds(), std::vector<int32_t>{4});
        // The new set was written to the usual path, and the copy still holds the old bytes. The
        // warning count stays at one because the new file reads well.
        EXPECT_EQ(Plumwick::Testing::ReadBytes(UnreadableFilePath()), c.text);
        EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 1u);
    }
}

TEST_F(LocalNotificationsTest, TheLaunchIntentIsWhatOpenedTheAppOrAFailureToReadIt) {
    Engine::ScriptedNotificationsBackend& scripted = LocalNotifications::UseScriptedBackend();
    EXPECT_EQ(LocalNotifications::LaunchIntent(), std::nullopt);
    // Timed an hour in the past, as a notification that opened the app has already fired.
    scripted.SetLaunchIntent(At(5, -HOUR_MS, "t0_15"));
    ASSERT_TRUE(LocalNotifications::LaunchIntent().has_value());
    EXPECT_EQ(LocalNotifications::LaunchIntent()->data, "t0_15");
    scripted.FailLaunchIntent("intent unreadable");
    // A failure to read throws, so a caller can tell it from nullopt, which means that no
    // notification opened the app.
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
    // Matched only up to the fire time, which depends on the clock.
    EXPECT_TRUE(_log.Contains("Notifications: 21 scheduled on Main for "));
    EXPECT_TRUE(_log.Contains("Notifications: all cancelled"));
    EXPECT_FALSE(_log.Contains("Come back"));
}

}  // namespace
