/*
 * Finds the date of the next given weekday by modulo arithmetic on Sunday-first day numbers.
 */
#include "game/notifications/NotificationUtilities.h"

#include <stdexcept>

#include "engine/time/Clock.h"

namespace KerboStudio::KerboLibs::Notifications {

Engine::DateTime NotificationUtilities::GetNextWeekday(DayOfWeek day) {
    const int wanted = static_cast<int>(day);
    if (wanted < static_cast<int>(DayOfWeek::Sunday) || wanted > static_cast<int>(DayOfWeek::Saturday)) {
        throw std::invalid_argument("day: not a day of the week");
    }
    const Engine::DateTime today = Engine::Clock::LocalNow().Date();
    // The engine counts Monday 1 to Sunday 7.
    const int todayIndex = today.DayOfWeek() % 7;
    // Adding 7 keeps the difference from going negative: Monday (1) asked for on a Friday (5)
    // gives (1 - 5 + 7) % 7 = 3 days.
    return today.AddDays((wanted - todayIndex + 7) % 7);
}

}  // namespace KerboStudio::KerboLibs::Notifications
