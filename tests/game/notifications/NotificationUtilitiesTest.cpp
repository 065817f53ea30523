/*
 * Checks GetNextWeekday under a fixed clock and time zone: each day of the week maps to a local
 * midnight between today and six days ahead, and values just outside the week must throw.
 */
#include "game/notifications/NotificationUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/time/Clock.h"
#include "tests/engine/time/TimeZoneGuard.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::DateTime;
using KerboStudio::KerboLibs::Notifications::DayOfWeek;
using KerboStudio::KerboLibs::Notifications::NotificationUtilities;

// Wednesday 20:00 UTC is already Thursday 01:30 in India: the day counts from the local date.
TEST(NotificationUtilities, TheNextWeekdayIsMidnightOfTheNextSuchLocalDateTodayIncluded) {
    // Declared before the engine, so the guard is in place while the engine starts and is
    // destroyed only after it.
    const Plumwick::Testing::TimeZoneGuard zone(Plumwick::Testing::TimeZoneGuard::INDIA);
    Plumwick::Testing::HeadlessEngine engine;
    Engine::Clock::SetVirtualNow(DateTime::FromFields(2026, 12, 30, 20, 0).UnixMilliseconds());

    // Thursday is today's local date, so its midnight already lies an hour and a half in the past;
    // Wednesday, just over locally, is six days ahead.
    const struct {
        DayOfWeek day;
        int year, month, date;
    } cases[] = {
        {DayOfWeek::Thursday, 2026, 12, 31}, {DayOfWeek::Friday, 2027, 1, 1},
        {DayOfWeek::Saturday, 2027, 1, 2},   {DayOfWeek::Sunday, 2027, 1, 3},
        {DayOfWeek::Monday, 2027, 1, 4},     {DayOfWeek::Tuesday, 2027, 1, 5},
        {DayOfWeek::Wednesday, 2027, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.day));
        const DateTime next = NotificationUtilities::GetNextWeekday(c.day);
        EXPECT_EQ(next,
                  DateTime::FromFields(c.year, c.month, c.date, 0, 0, 0, 0, Engine::DateTimeKind::Local));
        EXPECT_EQ(next.Kind(), Engine::DateTimeKind::Local);
        // The remainder lets a Sunday counted as 7 match 0 and leaves 1 to 6 alone.
        EXPECT_EQ(next.DayOfWeek() % 7, static_cast<int>(c.day));
    }
}

TEST(NotificationUtilities, ADayOutsideTheWeekIsRefused) {
    Plumwick::Testing::HeadlessEngine engine;
    for (const int day : {-1, 7}) {
        EXPECT_THROW(NotificationUtilities::GetNextWeekday(static_cast<DayOfWeek>(day)),
                     std::invalid_argument)
            << day;
    }
}

}  // namespace
