/*
 * Restarts the game with a stored daily gift and checks which local notifications the launch
 * leaves at the system and in the notification file. The fixture base stores a gift index and
 * ready time, RestartGame runs the launch again, and the schedule is read back through
 * Engine::LocalNotifications. Gift entries are told apart from the re-engagement series by their
 * data text, so both tests depend on the "t0_" prefix.
 */
#include "game/notifications/MyNotificationManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/BoundedJson.h"
#include "engine/content/FileSystem.h"
#include "engine/content/Localization.h"
#include "engine/device/LocalNotifications.h"
#include "engine/device/NotificationSetFile.h"
#include "tests/game/dailygift/DailyGiftGame.h"

namespace {

using Engine::LocalNotification;
using Plumwick::Analytics::MyNotificationManager;

constexpr int64_t HOUR = 3600;
constexpr const char* TABLE = "GeneralStringTable";

// Pinned to "en", so the expected text does not follow whichever language is selected; the
// schedule has to be written in English for the comparisons to hold.
std::string English(const std::string& key) {
    return Engine::Localization::GetLocalizedString(TABLE, key, {}, "en");
}

// One notification as a test expects it: its intent data, text key and fire time in seconds after
// the fixture's start.
struct Expected {
    std::string data;
    std::string textKey;
    int64_t fireSecondsAfterStart;
};

class MyNotificationManagerGiftTest : public Plumwick::Testing::DailyGift::DailyGiftGame {
protected:
    // What the launch scheduled beyond the re-engagement series, earliest first.
    static std::vector<LocalNotification> GiftNotifications() {
        std::vector<LocalNotification> gift;
        for (const LocalNotification& notification : Engine::LocalNotifications::Scheduled()) {
            // A match at position 0 means the data starts with "t0_". All else is kept, so an
            // unexpected notification shows up as a wrong count instead of being passed over.
            if (notification.data.rfind("t0_", 0) != 0) {
                gift.push_back(notification);
            }
        }
        return gift;
    }
};

TEST_F(MyNotificationManagerGiftTest, EachLaunchSchedulesTheDailyGiftNotificationsOfTheGiftsState) {
    struct Case {
        const char* name;
        int32_t index;
        int64_t readyAfterStart;
        std::vector<Expected> expected;
    };
    // The stored index counts from 0, so index 2 is day 3. Days 3 and 7 also have a reminder one
    // hour before: ready at 5 h gives 4 h and 5 h. Ready in half an hour would put that reminder
    // 30 minutes in the past, so just the ready one remains, and a gift that is ready already gets
    // none.
    const std::vector<Case> cases = {
        {"day 3 in five hours",
         2,
         5 * HOUR,
         {{"daily_gift_day_3_1h_left", "Notifications_DailyGiftSpecialOneHourLeft", 4 * HOUR},
          {"daily_gift_day_3_ready", "Notifications_DailyGiftSpecialReady", 5 * HOUR}}},
        {"day 3 in half an hour",
         2,
         HOUR / 2,
         {{"daily_gift_day_3_ready", "Notifications_DailyGiftSpecialReady", HOUR / 2}}},
        {"day 4 in five hours",
         3,
         5 * HOUR,
         {{"daily_gift_day_4_ready", "Notifications_DailyGiftReady", 5 * HOUR}}},
        {"day 7 in twenty hours",
         6,
         20 * HOUR,
         {{"daily_gift_day_7_1h_left", "Notifications_DailyGiftBiggestOneHourLeft", 19 * HOUR},
          {"daily_gift_day_7_ready", "Notifications_DailyGiftBiggestReady", 20 * HOUR}}},
        {"day 1 in a day",
         0,
         24 * HOUR,
         {{"daily_gift_day_1_ready", "Notifications_DailyGiftReady", 24 * HOUR}}},
        {"ready a minute ago", 1, -60, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store(c.index, Utc(c.readyAfterStart));
        RestartGame();

        const std::vector<LocalNotification> gift = GiftNotifications();
        // Has to be fatal: the loop below uses one index for both lists, which needs equal
        // lengths.
        ASSERT_EQ(gift.size(), c.expected.size());
        for (size_t i = 0; i < gift.size(); ++i) {
            const Expected& expected = c.expected[i];
            SCOPED_TRACE(expected.data);
            EXPECT_EQ(gift[i].data, expected.data);
            EXPECT_EQ(gift[i].text, English(expected.textKey));
            EXPECT_FALSE(gift[i].text.empty());
            EXPECT_EQ(gift[i].channelId, "Main");
            EXPECT_EQ(gift[i].title, "");
            EXPECT_GE(gift[i].id, 0);
            // The launch reads the gift's whole seconds remaining.
            EXPECT_NEAR(static_cast<double>(gift[i].fireTimeUnixMilliseconds),
                        static_cast<double>(Utc(expected.fireSecondsAfterStart) * 1000), 1000.0);
        }
        // The test itself clears nothing between cases. The first leaves two gift notifications
        // and the second expects one, so leftovers from an earlier launch would raise this count.
        EXPECT_EQ(Engine::LocalNotifications::Scheduled().size(),
                  std::size(MyNotificationManager::REENGAGEMENT_DAYS) + c.expected.size())
            << "every launch replaces the whole schedule";
    }
}

TEST_F(MyNotificationManagerGiftTest, TheLaunchRecordsTheScheduleInTheDataFolderWithTheGamesTexts) {
    // The file is written on a job, so reading it before that job is done could find an older
    // state or no file.
    Engine::NotificationSetFile::WaitForWrites();
    const auto read = Engine::FileSystem::ReadAllText(Engine::NotificationSetFile::FilePath());
    ASSERT_TRUE(read.succeeded);
    const nlohmann::json file = Engine::BoundedJson::Parse(read.text);
    const std::vector<LocalNotification> scheduled = Engine::LocalNotifications::Scheduled();
    ASSERT_EQ(file.at("notifications").size(), scheduled.size());
    ASSERT_GE(scheduled.size(), std::size(MyNotificationManager::REENGAGEMENT_DAYS));
    EXPECT_EQ(file.at("channels").at(0).at("id"), "Main");
    EXPECT_EQ(file.at("channels").at(0).at("importance"), "High");

    for (const int day : MyNotificationManager::REENGAGEMENT_DAYS) {
        SCOPED_TRACE(day);
        const std::string data = "t0_" + std::to_string(day);
        const auto found = std::find_if(scheduled.begin(), scheduled.end(),
                                        [&](const LocalNotification& n) { return n.data == data; });
        ASSERT_NE(found, scheduled.end());
        const std::string prefix = "Notifications_T0" + std::to_string(day) + "_";
        // Each day has two candidate texts and the launch may pick either. Day 1 looks up
        // "Notifications_T01_1" and "Notifications_T01_2"; the 0 belongs to the prefix, not to the
        // day.
        EXPECT_TRUE(found->text == English(prefix + "1") || found->text == English(prefix + "2"))
            << found->text;
        EXPECT_FALSE(found->text.empty());
    }
}

}  // namespace
