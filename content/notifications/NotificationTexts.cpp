#include "content/notifications/NotificationTexts.h"

#include <string>

#include "game/analytics/MyNotificationManager.h"

namespace Plumwick::Content {
namespace {

Engine::LocalizedString Text(const std::string& key) {
    return Engine::LocalizedString(NotificationTexts::TABLE, key);
}

// "Notifications_T0<day>_<n>", n from 1: one list of candidates per re-engagement day.
Engine::LocalizedStringArray DayTexts(int day, int count) {
    Engine::LocalizedStringArray texts;
    for (int n = 1; n <= count; ++n) {
        texts.items.push_back(Text("Notifications_T0" + std::to_string(day) + "_" + std::to_string(n)));
    }
    return texts;
}

constexpr int CANDIDATES_PER_DAY = 2;

}  // namespace

void NotificationTexts::Apply(Analytics::MyNotificationManager& manager) {
    manager.notificationTextsT01 = DayTexts(1, CANDIDATES_PER_DAY);
    manager.notificationTextsT02 = DayTexts(2, CANDIDATES_PER_DAY);
    manager.notificationTextsT03 = DayTexts(3, CANDIDATES_PER_DAY);
    manager.notificationTextsT04 = DayTexts(4, CANDIDATES_PER_DAY);
    manager.notificationTextsT05 = DayTexts(5, CANDIDATES_PER_DAY);
    manager.notificationTextsT07 = DayTexts(7, CANDIDATES_PER_DAY);
    manager.notificationTextsT010 = DayTexts(10, CANDIDATES_PER_DAY);
    manager.notificationTextsT015 = DayTexts(15, CANDIDATES_PER_DAY);
    manager.notificationTextsT020 = DayTexts(20, CANDIDATES_PER_DAY);
    manager.notificationTextsT025 = DayTexts(25, CANDIDATES_PER_DAY);
    manager.notificationTextsT030 = DayTexts(30, CANDIDATES_PER_DAY);
    manager.notificationTextsT045 = DayTexts(45, CANDIDATES_PER_DAY);
    manager.notificationTextsT060 = DayTexts(60, CANDIDATES_PER_DAY);
    manager.dailyGiftReadyNotificationText = Text("Notifications_DailyGiftReady");
    manager.dailyGiftSpecialReadyNotificationText = Text("Notifications_DailyGiftSpecialReady");
    manager.dailyGiftBiggestReadyNotificationText = Text("Notifications_DailyGiftBiggestReady");
    manager.dailyGiftSpecialOneHourLeftNotificationText = Text("Notifications_DailyGiftSpecialOneHourLeft");
    manager.dailyGiftBiggestOneHourLeftNotificationText = Text("Notifications_DailyGiftBiggestOneHourLeft");
}

}  // namespace Plumwick::Content
