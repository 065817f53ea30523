/*
 * Checks that cancelling through NotificationManager changes the right one of two places: the
 * cache kept per channel, and the set that the system holds and the file records. SetUp schedules
 * five notifications on two channels and keeps their ids in _ids. A test cancels something and
 * compares Stored() and Cached() with _ids or with Without(), which builds the expected remainder.
 * Stored() swaps in a new scripted backend before reading, so calls after it work on a schedule
 * loaded from the file.
 */
#include "game/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/content/AtomicFile.h"
#include "engine/content/FileSystem.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/NotificationSetFile.h"
#include "engine/time/Clock.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::LocalNotifications;
using Engine::NotificationSetFile;
using KerboStudio::KerboLibs::Notifications::NotificationManager;

constexpr const char* MAIN = "Main";
constexpr const char* OFFERS = "Offers";

// Ids by channel, in scheduling order.
using Schedule = std::map<std::string, std::vector<int>>;

// Two channels, three notifications on "Main" an hour apart and two on "Offers".
class NotificationCancelTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationManager::ResetForTests();
        LocalNotifications::UseScriptedBackend();
        for (int hours : {1, 2, 3}) {
            _ids[MAIN].push_back(Add(MAIN, hours));
        }
        for (int hours : {4, 5}) {
            _ids[OFFERS].push_back(Add(OFFERS, hours));
        }
        // In the file before the test's own changes (it is written on a job).
        NotificationSetFile::WaitForWrites();
    }
    void TearDown() override {
        // The fault and the backend are shared by the whole process, so they are put back here,
        // which also covers a test that ended early.
        Engine::AtomicFile::SetFault(std::nullopt);
        NotificationManager::ResetForTests();
        LocalNotifications::UseDefaultBackend();
    }

    static int Add(const std::string& channel, int hours) {
        return NotificationManager::ScheduleNotification(
            channel, "", channel + " in " + std::to_string(hours),
            Engine::Clock::UtcNow().AddSeconds(hours * 3600.0), "", "", "data");
    }

    // What the next run finds in the data folder, by channel.
    static Schedule Stored() {
        // The new backend has nothing of this run in memory, so what it reports comes from the
        // file and shows that the cancel was written as well as applied.
        LocalNotifications::UseScriptedBackend();
        Schedule stored;
        for (const Engine::LocalNotification& notification : LocalNotifications::Scheduled()) {
            stored[notification.channelId].push_back(notification.id);
        }
        return stored;
    }
    static Schedule Cached() {
        Schedule cached;
        for (const NotificationManager::Notification& notification :
             NotificationManager::GetAllNotifications()) {
            cached[notification.ChannelId].push_back(notification.NotificationId);
        }
        return cached;
    }
    Schedule Without(const std::string& channel, std::optional<int> id = std::nullopt) const {
        // Works on a copy. Removing a single id keeps the channel's entry, so once its last id is
        // gone an empty list would remain, which is unequal to a missing channel; that case needs
        // the call without an id.
        Schedule left = _ids;
        if (id) {
            std::erase(left[channel], *id);
        } else {
            left.erase(channel);
        }
        return left;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    Schedule _ids;
};

class CancelFlag : public NotificationCancelTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelFlag, CancellingOneIdTakesOnlyItFromTheSystemAndWithTheFlagFromTheCache) {
    const bool removeFromCache = GetParam();
    const int cancelled = _ids[MAIN][1];
    NotificationManager::CancelNotification(MAIN, cancelled, removeFromCache);

    EXPECT_EQ(Stored(), Without(MAIN, cancelled));
    EXPECT_EQ(Cached(), removeFromCache ? Without(MAIN, cancelled) : _ids);

    // Sending the whole cache again must bring back a kept notification and must not double those
    // still scheduled, as the lists are compared in full.
    NotificationManager::ScheduleAllCachedNotifications();
    EXPECT_EQ(Stored(), removeFromCache ? Without(MAIN, cancelled) : _ids)
        << "a cancel kept in the cache comes back with the cache";
}

TEST_P(CancelFlag, CancellingAChannelLeavesTheOtherChannelsScheduledAndCached) {
    const bool removeFromCache = GetParam();
    NotificationManager::CancelAllNotificationsInChannel(OFFERS, removeFromCache);

    EXPECT_EQ(Stored(), Without(OFFERS));
    EXPECT_EQ(Cached(), removeFromCache ? Without(OFFERS) : _ids);
    NotificationManager::ScheduleAllCachedNotifications();
    EXPECT_EQ(Stored(), removeFromCache ? Without(OFFERS) : _ids);
}

INSTANTIATE_TEST_SUITE_P(RemoveFromCache, CancelFlag, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Removed" : "Kept"; });

TEST_F(NotificationCancelTest, CancellingTheLastIdOfAChannelLeavesNoEmptyChannelInTheCache) {
    NotificationManager::CancelNotification(OFFERS, _ids[OFFERS][0], true);
    // The second cancel empties the channel, and the resend that follows has to cope with that.
    NotificationManager::CancelNotification(OFFERS, _ids[OFFERS][1], true);
    EXPECT_EQ(Cached(), Without(OFFERS));
    NotificationManager::ScheduleAllCachedNotifications();
    EXPECT_EQ(Stored(), Without(OFFERS));
}

TEST_F(NotificationCancelTest, ACancelOfWhatIsNotThereWritesNothingAndLosesNothing) {
    // Waits for pending writes first, so both readings show the finished file; equal texts then
    // show that it was left as it was.
    const auto file = [] {
        NotificationSetFile::WaitForWrites();
        return Engine::FileSystem::ReadAllText(NotificationSetFile::FilePath()).text;
    };
    const std::string before = file();
    ASSERT_FALSE(before.empty());
    std::set<int> known;
    for (const auto& [channel, ids] : _ids) {
        known.insert(ids.begin(), ids.end());
    }
    // Ids come from a random draw, so a fixed number could happen to be taken; the search starts
    // at 0 and stops at the first free one.
    int unknown = 0;
    while (known.contains(unknown)) {
        ++unknown;
    }

    NotificationManager::CancelNotification(MAIN, unknown, true);
    NotificationManager::CancelNotification("Nowhere", unknown, false);
    NotificationManager::CancelAllNotificationsInChannel("Nowhere", true);

    EXPECT_EQ(file(), before);
    EXPECT_EQ(Stored(), _ids);
    EXPECT_EQ(Cached(), _ids);
}

TEST_F(NotificationCancelTest, AnIdNamedUnderAnotherChannelStaysInItsOwnChannelsCache) {
    // The system cancels by id alone; the cache is kept per channel.
    const int mainId = _ids[MAIN][2];
    NotificationManager::CancelNotification(OFFERS, mainId, true);
    EXPECT_EQ(Stored(), Without(MAIN, mainId));
    EXPECT_EQ(Cached(), _ids);
}

TEST_F(NotificationCancelTest, CancellingAChannelDropsWhatHasFiredFromTheCache) {
    const int fired = _ids[MAIN][0];
    // In milliseconds: 90 minutes lie between the first Main notification at one hour and the
    // second at two. The fired one leaves the cache although the flag is false, while both Offers
    // entries stay there and are gone just from the system.
    Engine::Clock::JumpForward(90 * 60 * 1000);
    NotificationManager::CancelAllNotificationsInChannel(OFFERS, false);
    EXPECT_EQ(Cached(), Without(MAIN, fired));
    EXPECT_EQ(Stored(), (Schedule{{MAIN, {_ids[MAIN][1], _ids[MAIN][2]}}}));
}

TEST_F(NotificationCancelTest, ACancelWhoseWriteFailsLeavesTheWholeEarlierSetInTheFile) {
    // Writes run on a job, so the fault has to stay until WaitForWrites returns; lifting it sooner
    // could let a write succeed. One id on Main and two on Offers give the three failures counted
    // below.
    Engine::AtomicFile::SetFault(Engine::AtomicWriteFault{ENOSPC, 10, NotificationSetFile::FILE_NAME});
    NotificationManager::CancelNotification(MAIN, _ids[MAIN][0], true);
    NotificationManager::CancelAllNotificationsInChannel(OFFERS, true);
    NotificationSetFile::WaitForWrites();
    Engine::AtomicFile::SetFault(std::nullopt);
    EXPECT_EQ(_log.Count(std::string(NotificationSetFile::FILE_NAME) + " could not be written"), 3u)
        << "one write per cancelled id";

    EXPECT_EQ(Stored(), _ids) << "the file holds what it held before, never a part of it";
    EXPECT_EQ(_log.Lines(Engine::LogSeverity::Warning).size(), 3u) << "and it reads back cleanly";
}

}  // namespace
