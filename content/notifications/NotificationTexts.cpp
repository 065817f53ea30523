/*
 * Fills a notification manager's text fields with localized strings looked up in the general
 * table. Apply walks the manager's own list of re-engagement days, replaces the candidate list of
 * each with a newly built one, and then sets the five daily gift texts from fixed keys.
 */
#include "content/notifications/NotificationTexts.h"

#include <string>

#include "game/notifications/MyNotificationManager.h"

namespace Plumwick::Content {
namespace {

Engine::LocalizedString Text(const std::string& key) {
    return Engine::LocalizedString(NotificationTexts::TABLE, key);
}

// "Notifications_T0<day>_<n>", n from 1: one list of candidates per re-engagement day.
Engine::LocalizedStringArray DayTexts(int day, int count) {
    Engine::LocalizedStringArray texts;
    for (int n = 1; n <= count; ++n) {
        // Day 3 with a count of 2 gives Notifications_T03_1 and Notifications_T03_2. The zero is a
        // literal, not padding, so day 10 would give T010.
        texts.items.push_back(Text("Notifications_T0" + std::to_string(day) + "_" + std::to_string(n)));
    }
    return texts;
}

// Raising this needs matching _3, _4 entries in the string table for each day.
constexpr int CANDIDATES_PER_DAY = 2;

}  // namespace

void NotificationTexts::Apply(Analytics::MyNotificationManager& manager) {
    for (const int day : Analytics::MyNotificationManager::REENGAGEMENT_DAYS) {
        manager.TextsForDay(day) = DayTexts(day, CANDIDATES_PER_DAY);
    }
    manager.dailyGiftReadyNotificationText = Text("Notifications_DailyGiftReady");
    manager.dailyGiftSpecialReadyNotificationText = Text("Notifications_DailyGiftSpecialReady");
    manager.dailyGiftBiggestReadyNotificationText = Text("Notifications_DailyGiftBiggestReady");
    manager.dailyGiftSpecialOneHourLeftNotificationText = Text("Notifications_DailyGiftSpecialOneHourLeft");
    manager.dailyGiftBiggestOneHourLeftNotificationText = Text("Notifications_DailyGiftBiggestOneHourLeft");
}

}  // namespace Plumwick::Content
