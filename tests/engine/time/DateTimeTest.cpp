/*
 * Checks the engine's calendar type against fixed points in time. A value table is run in both
 * directions, from Unix milliseconds to fields and back, so an error in either conversion shows up
 * against known numbers. Single tests then cover rejected fields, day arithmetic, rounding before
 * 1970 and the step between UTC and local time. The last two depend on the process time zone, so
 * each holds a TimeZoneGuard for its whole body.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/time/TimeZoneGuard.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Plumwick::Testing::TimeZoneGuard;

// The rows fill this by position, so the member order must match the table. dayOfWeek counts from
// Monday as 1 to Sunday as 7.
struct FieldsCase {
    int64_t unixMilliseconds;
    int year, month, day, hour, minute, second, millisecond, dayOfWeek;
};

class DateTimeFieldsTest : public ::testing::TestWithParam<FieldsCase> {};

TEST_P(DateTimeFieldsTest, CalendarFieldsMatchUnixTime) {
    const FieldsCase& c = GetParam();
    const DateTime time = DateTime::FromUnixMilliseconds(c.unixMilliseconds);
    EXPECT_EQ(time.Year(), c.year);
    EXPECT_EQ(time.Month(), c.month);
    EXPECT_EQ(time.Day(), c.day);
    EXPECT_EQ(time.Hour(), c.hour);
    EXPECT_EQ(time.Minute(), c.minute);
    EXPECT_EQ(time.Second(), c.second);
    EXPECT_EQ(time.Millisecond(), c.millisecond);
    EXPECT_EQ(time.DayOfWeek(), c.dayOfWeek);
    // The weekday is not passed in, since it follows from the date. The other seven fields must
    // lead back to the exact millisecond.
    const DateTime built =
        DateTime::FromFields(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    EXPECT_EQ(built.UnixMilliseconds(), c.unixMilliseconds);
}

// The row for -1 needs rounding down: one millisecond before the epoch belongs to day -1, at
// 23:59:59.999. Truncation towards zero would put it in day 0. The last two rows are the final
// millisecond of year 9999 and the first of year 1.
INSTANTIATE_TEST_SUITE_P(
    Values, DateTimeFieldsTest,
    ::testing::Values(FieldsCase{0, 1970, 1, 1, 0, 0, 0, 0, 4},                    // a Thursday
                      FieldsCase{-1, 1969, 12, 31, 23, 59, 59, 999, 3},            // before the epoch
                      FieldsCase{951782400000, 2000, 2, 29, 0, 0, 0, 0, 2},        // leap day of a 400 year
                      FieldsCase{1704067200000, 2024, 1, 1, 0, 0, 0, 0, 1},        // Monday
                      FieldsCase{1703980800000, 2023, 12, 31, 0, 0, 0, 0, 7},      // Sunday
                      FieldsCase{1797582996250, 2026, 12, 18, 8, 36, 36, 250, 5},  // Friday
                      FieldsCase{253402300799999, 9999, 12, 31, 23, 59, 59, 999, 5},
                      FieldsCase{-62135596800000, 1, 1, 1, 0, 0, 0, 0, 1}));

TEST(DateTime, FieldsOutOfRangeThrow) {
    EXPECT_THROW(DateTime::FromFields(2023, 2, 29), std::invalid_argument);
    // 2100 divides by 100 but not by 400, so it has no leap day, unlike 2000 in the table above.
    EXPECT_THROW(DateTime::FromFields(2100, 2, 29), std::invalid_argument);
    EXPECT_THROW(DateTime::FromFields(2024, 13, 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromFields(2024, 4, 31), std::invalid_argument);
    // 257 would turn into a valid 1 if it were narrowed to eight bits before the range check.
    EXPECT_THROW(DateTime::FromFields(2024, 1, 257), std::invalid_argument);
    EXPECT_THROW(DateTime::FromFields(2024, 1, 1, 24), std::invalid_argument);
    EXPECT_THROW(DateTime::FromFields(2024, 1, 1, 0, 60), std::invalid_argument);
    EXPECT_THROW(DateTime::FromFields(2024, 1, 1, 0, 0, 0, 1000), std::invalid_argument);
    // The highest valid time of day on a real leap day must still be accepted.
    EXPECT_NO_THROW(DateTime::FromFields(2024, 2, 29, 23, 59, 59, 999));
}

TEST(DateTime, AddDaysCrossesMonthsYearsAndLeapDays) {
    const DateTime start = DateTime::FromFields(2023, 12, 31, 22, 15, 0);
    const DateTime next = start.AddDays(1);
    EXPECT_EQ(next.Year(), 2024);
    EXPECT_EQ(next.Month(), 1);
    EXPECT_EQ(next.Day(), 1);
    EXPECT_EQ(next.Hour(), 22);
    const DateTime leap = DateTime::FromFields(2024, 2, 28).AddDays(1);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    const DateTime back = DateTime::FromFields(2024, 3, 1).AddDays(-1);
    EXPECT_EQ(back.Day(), 29);
    // 2024 has 366 days, so 366 days after 31 December 2023 is 31 December 2024, and one more
    // reaches 2025.
    EXPECT_EQ(start.AddDays(366).Year(), 2024);
    EXPECT_EQ(start.AddDays(367).Year(), 2025);
}

// Unix time is negative here, so cutting the time of day off by truncating towards zero would land
// on midnight of the 21st.
TEST(DateTime, DateIsMidnightOfTheSameDayAlsoBeforeTheEpoch) {
    const DateTime time = DateTime::FromFields(1969, 7, 20, 20, 17, 40, 5);
    const DateTime date = time.Date();
    EXPECT_EQ(date.Day(), 20);
    EXPECT_EQ(date.Hour(), 0);
    EXPECT_EQ(date.Millisecond(), 0);
    EXPECT_EQ(date.Kind(), DateTimeKind::Utc);
}

TEST(DateTime, ArithmeticAndComparison) {
    const DateTime a = DateTime::FromUnixSeconds(1000);
    const DateTime b = a.AddSeconds(1.5);
    EXPECT_EQ(b.UnixMilliseconds(), 1'001'500);
    // The difference of two values counts milliseconds: 1,001,500 - 1,000,000 = 1500.
    EXPECT_EQ((b - a).count(), 1500);
    EXPECT_LT(a, b);
    EXPECT_EQ(a.AddMilliseconds(1500), b);
}

// Seconds round differently from the calendar fields: -1999 ms gives -1 here, not the -2 that
// rounding down would give.
TEST(DateTime, UnixSecondsTruncateTowardsZero) {
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1999).UnixSeconds(), 1);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1999).UnixSeconds(), -1);
}

TEST(DateTime, LocalAndUtcConvertThroughAFixedOffset) {
    // POSIX TZ text counts offsets west of Greenwich as positive, so the -5:30 in this zone means
    // ahead of UTC.
    const TimeZoneGuard zone(TimeZoneGuard::INDIA);
    const DateTime utc = DateTime::FromFields(2026, 12, 18, 20, 36, 36, 250);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    // 20:36 plus 5:30 is 02:06 on the next day, so the day and the weekday move on too, from
    // Friday 5 to Saturday 6.
    EXPECT_EQ(local.Day(), 19);
    EXPECT_EQ(local.Hour(), 2);
    EXPECT_EQ(local.Minute(), 6);
    EXPECT_EQ(local.Millisecond(), 250);
    EXPECT_EQ(local.DayOfWeek(), 6);
    EXPECT_EQ(local.ToUniversalTime().UnixMilliseconds(), utc.UnixMilliseconds());
    // Conversion changes the wall reading, not the instant, so both values report the same Unix
    // time.
    EXPECT_EQ(local.UnixMilliseconds(), utc.UnixMilliseconds());
    // Converting to the kind a value already has changes nothing.
    EXPECT_EQ(local.ToLocalTime().WallMilliseconds(), local.WallMilliseconds());
    EXPECT_EQ(utc.ToUniversalTime().WallMilliseconds(), utc.WallMilliseconds());
}

TEST(DateTime, LocalTimeFollowsDaylightSaving) {
    const TimeZoneGuard zone(TimeZoneGuard::NEW_YORK);
    EXPECT_EQ(DateTime::FromFields(2024, 1, 15, 12, 0, 0).ToLocalTime().Hour(), 7);
    EXPECT_EQ(DateTime::FromFields(2024, 7, 1, 12, 0, 0).ToLocalTime().Hour(), 8);

    // With the Local kind the fields are read as wall time in the current zone: 08:00 at UTC-4 is
    // 12:00 UTC.
    const DateTime summerLocal = DateTime::FromFields(2024, 7, 1, 8, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(summerLocal.ToUniversalTime().Hour(), 12);
    const DateTime winterLocal = DateTime::FromFields(2024, 1, 15, 7, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(winterLocal.ToUniversalTime().Hour(), 12);

    // A local day added across the spring change keeps the time of day.
    const DateTime beforeChange = DateTime::FromFields(2024, 3, 9, 12, 0, 0, 0, DateTimeKind::Local);
    const DateTime afterChange = beforeChange.AddDays(1);
    EXPECT_EQ(afterChange.Hour(), 12);
    // Noon on 9 March is 17:00 UTC, and noon on 10 March, after the clocks went forward, is 16:00
    // UTC. Only 23 hours passed between them.
    EXPECT_EQ(afterChange.UnixMilliseconds() - beforeChange.UnixMilliseconds(), 23 * 3'600'000);
}

}  // namespace
