#pragma once

#include "engine/time/DateTime.h"

namespace KerboStudio::KerboLibs::Notifications {

// Days of the week as the platform numbers them, Sunday first.
enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

class NotificationUtilities final {
public:
    NotificationUtilities() = delete;

    // Midnight (local) of the next such day from today's local date on: today when today is that
    // day. A value outside the week throws std::invalid_argument.
    static Engine::DateTime GetNextWeekday(DayOfWeek day);
};

}  // namespace KerboStudio::KerboLibs::Notifications
