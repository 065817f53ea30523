/*
 * Pins the exact texts that Formatters writes and accepts for dates, time spans, whole numbers,
 * decimals and percentages. Most groups pair a table of accepted values with a list of refused
 * ones: parsers refuse by returning an empty optional, while formatters throw
 * std::invalid_argument on a bad pattern. Time spans are counted in Ticks, and the constants
 * SECOND, MINUTE, HOUR and DAY build the inputs. Forms that depend on a culture take it as an
 * argument, and those that depend on the local time zone run under a TimeZoneGuard, so neither
 * rests on the machine's own settings.
 */
#include "engine/content/Formatters.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/math/Decimal.h"
#include "tests/engine/time/TimeZoneGuard.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Formatters;
using Engine::Ticks;

TEST(Formatters, TimeOfDayIsTwoDigitTwentyFourHour) {
    // The 999 milliseconds are dropped and not rounded up to 14:03:08.
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18, 14, 3, 7, 999)), "14:03:07");
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18)), "00:00:00");
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18, 23, 59, 59)), "23:59:59");
}

TEST(Formatters, DateTimeIsMonthDayYear) {
    EXPECT_EQ(Formatters::FormatDateTime(DateTime::FromFields(2026, 12, 18, 8, 36, 36)),
              "12/18/2026 08:36:36");
    // Month comes before day, so 2 January is 01/02, and the year is padded to four digits.
    EXPECT_EQ(Formatters::FormatDateTime(DateTime::FromFields(1, 1, 2, 0, 0, 0)), "01/02/0001 00:00:00");
}

TEST(Formatters, DateTimeReadsBackWhatItWrites) {
    // The text stops at whole seconds, so the time must have no milliseconds to come back equal. A
    // leap day's last second also exercises the calendar check.
    const DateTime time = DateTime::FromFields(2024, 2, 29, 23, 59, 59);
    const auto parsed = Formatters::ParseDateTime(Formatters::FormatDateTime(time));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->UnixMilliseconds(), time.UnixMilliseconds());
    // The text says nothing of the kind: it is Utc unless the caller passes another.
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Formatters::ParseDateTime("12/18/2026 08:36:36", DateTimeKind::Local)->Kind(),
              DateTimeKind::Local);
}

TEST(Formatters, DateTimeRefusesOtherShapes) {
    // The shape is strict, with two-digit fields and one space between date and time. Ranges are
    // checked too: month 13 and month 0, 29 February in a year that is not a leap year, hour 24,
    // minute or second 60, and year 0 are all refused.
    for (const char* text :
         {"", "12/18/2026", "12/18/2026 8:36:36", "1/18/2026 08:36:36", "12-18-2026 08:36:36",
          "12/18/2026 08:36:36Z", "12/18/2026  08:36:36", "13/01/2026 00:00:00", "02/29/2023 00:00:00",
          "00/10/2026 00:00:00", "12/18/2026 24:00:00", "12/18/2026 23:60:00", "12/18/2026 23:59:60",
          "12/18/0000 00:00:00"}) {
        EXPECT_FALSE(Formatters::ParseDateTime(text).has_value()) << text;
    }
}

struct SpanCase {
    int64_t ticks;
    const char* text;
};

// A tick is 100 nanoseconds, so ten million make a second.
constexpr int64_t SECOND = 10'000'000;
constexpr int64_t DAY = 86'400 * SECOND;

class FormattersTimeSpanTest : public ::testing::TestWithParam<SpanCase> {};

// Each row is checked in both directions, so its text must be exactly what the writer produces,
// not merely something the reader would accept.
TEST_P(FormattersTimeSpanTest, WritesTheConstantFormAndReadsItBack) {
    EXPECT_EQ(Formatters::FormatTimeSpan(Ticks(GetParam().ticks)), GetParam().text);
    const auto parsed = Formatters::ParseTimeSpan(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->count(), GetParam().ticks);
}

// Days appear, followed by a point, when there are whole days, and a fraction when there are ticks
// below a second, then with all seven digits: 15,000,000 ticks give 00:00:01.5000000. The sign
// covers the whole span, so -(DAY + 1) is -1.00:00:00.0000001. The last two rows are the largest
// 64-bit count and its negation.
INSTANTIATE_TEST_SUITE_P(
    Values, FormattersTimeSpanTest,
    ::testing::Values(SpanCase{0, "00:00:00"}, SpanCase{90 * SECOND, "00:01:30"},
                      SpanCase{DAY + 2 * 3600 * SECOND, "1.02:00:00"},
                      SpanCase{15 * SECOND / 10, "00:00:01.5000000"},
                      SpanCase{-15 * SECOND / 10, "-00:00:01.5000000"}, SpanCase{1, "00:00:00.0000001"},
                      SpanCase{-(DAY + 1), "-1.00:00:00.0000001"},
                      SpanCase{23 * 3600 * SECOND + 59 * 60 * SECOND + 59 * SECOND, "23:59:59"},
                      SpanCase{400 * DAY, "400.00:00:00"},
                      SpanCase{std::numeric_limits<int64_t>::max(), "10675199.02:48:05.4775807"},
                      SpanCase{std::numeric_limits<int64_t>::min() + 1, "-10675199.02:48:05.4775807"}));

// The lowest 64-bit value has no positive counterpart, so a formatter that simply negated it would
// overflow. Its last digit is 8 where the largest value ends in 7.
TEST(Formatters, TimeSpanOfTheMostNegativeValue) {
    EXPECT_EQ(Formatters::FormatTimeSpan(Ticks(std::numeric_limits<int64_t>::min())),
              "-10675199.02:48:05.4775808");
}

// A lone number is days, and two parts are hours and minutes, not minutes and seconds: 01:30 is 90
// minutes. Hours may have one digit, and a short fraction is filled up on the right, so .5 is
// 5,000,000 ticks.
TEST(Formatters, TimeSpanReadsTheShortForms) {
    EXPECT_EQ(Formatters::ParseTimeSpan("3")->count(), 3 * DAY);
    EXPECT_EQ(Formatters::ParseTimeSpan("01:30")->count(), 90 * 60 * SECOND);
    EXPECT_EQ(Formatters::ParseTimeSpan("1:30:00")->count(), 90 * 60 * SECOND);
    EXPECT_EQ(Formatters::ParseTimeSpan("00:00:01.5")->count(), 15 * SECOND / 10);
    EXPECT_EQ(Formatters::ParseTimeSpan("-2.00:00:00")->count(), -2 * DAY);
}

// Hours stop at 23 because more belongs in the days part. Minutes and seconds need two digits, a
// point must be followed by something, and a fraction has at most seven digits. 10675200 days is
// refused because it no longer fits in 64-bit ticks.
TEST(Formatters, TimeSpanRefusesBadText) {
    for (const char* text : {"", "-", "abc", "24:00:00", "00:60:00", "00:00:60", "1.", "1.24:00:00",
                             "00:00:01.", "00:00:01.12345678", " 00:00:01", "00:00:01 ", "00:1:00",
                             "10675200.00:00:00", "1:2", "00:00:00:00"}) {
        EXPECT_FALSE(Formatters::ParseTimeSpan(text).has_value()) << text;
    }
}

struct NumberCase {
    int64_t value;
    const char* format;
    const char* text;
};

class FormattersNumberTest : public ::testing::TestWithParam<NumberCase> {};

// A comma straight after the integer digits divides by a thousand, so 0,, shows millions. After
// the point, '0' is a digit that must appear and '#' one that is dropped when it is a trailing
// zero.
TEST_P(FormattersNumberTest, FormatsWithScalingCommasAndOptionalDigits) {
    EXPECT_EQ(Formatters::FormatNumber(GetParam().value, GetParam().format), GetParam().text)
        << GetParam().value << " " << GetParam().format;
}

// Rounding comes after scaling and never changes the unit: 999999 under 0,.#K is 999.999, rounds
// to 1000.0 and shows 1000K, not 1M. Likewise 40 becomes 0.04, rounds to 0.0 and shows 0K. A '#'
// before the point drops a leading zero, so 400 shows .4K where '0' gives 0.4K.
INSTANTIATE_TEST_SUITE_P(
    Values, FormattersNumberTest,
    ::testing::Values(
        // The thousands, millions and billions of the short coin counts.
        NumberCase{1000, "0,.#K", "1K"}, NumberCase{1500, "0,.#K", "1.5K"},
        NumberCase{999999, "0,.#K", "1000K"}, NumberCase{1000000, "0,,.##M", "1M"},
        NumberCase{1234567, "0,,.##M", "1.23M"}, NumberCase{-1500, "0,.#K", "-1.5K"},
        NumberCase{1000000000, "0,,,.###B", "1B"}, NumberCase{999999999, "0,,.##M", "1000M"},
        NumberCase{2147483647, "0,,,.###B", "2.147B"}, NumberCase{-2147483648, "0,,,.###B", "-2.147B"},
        // Halves go away from zero, not to even.
        NumberCase{1050, "0,.#K", "1.1K"}, NumberCase{1049, "0,.#K", "1K"},
        NumberCase{-1050, "0,.#K", "-1.1K"}, NumberCase{1250, "0,.#K", "1.3K"},
        NumberCase{1234500000, "0,,,.###B", "1.235B"}, NumberCase{1005000, "0,,.##M", "1.01M"},
        NumberCase{1995000, "0,,.##M", "2M"},
        // Trailing zeros of '#' digits go; '0' digits stay.
        NumberCase{1200000, "0,,.##M", "1.2M"}, NumberCase{1200000, "0,,.00M", "1.20M"},
        NumberCase{1200, "0,.0#K", "1.2K"}, NumberCase{400, "0,.#K", "0.4K"}, NumberCase{400, "#,.#K", ".4K"},
        NumberCase{40, "0,.#K", "0K"}, NumberCase{0, "0,.#K", "0K"}, NumberCase{1234, "0", "1234"},
        NumberCase{7, "000", "007"}, NumberCase{1234, "0,", "1"}));

// A pattern needs a digit, has its commas directly before the point or the suffix, has one point,
// and puts no '0' after a '#' in the fraction. Commas between digits, as in #,##0, do not mean
// grouping here; FormatGrouped does that.
TEST(Formatters, NumberRefusesOtherFormats) {
    for (const char* format : {"", "K", "0.#,K", "#,##0", "0,.#K.", "0,.#0K"}) {
        EXPECT_THROW(Formatters::FormatNumber(1, format), std::invalid_argument) << format;
    }
}

struct CultureNumberCase {
    const char* culture;
    double value;
    const char* format;
    const char* text;
};

// Shown numbers use the culture's separators; the rounding is the invariant one's.
TEST(Formatters, CulturePatternsUseTheCulturesSeparators) {
    // The value 2.675 is held in binary slightly below the half and still shows 2.68, so rounding
    // follows the decimal digits one would write. A negative value that rounds to zero loses its
    // sign, as -0.004 does. These patterns never group, so 1234567.891 keeps its digits in one
    // run.
    const std::vector<CultureNumberCase> cases = {
        {"de", 2500, "0,.#K", "2,5K"},   {"en", 2500, "0,.#K", "2.5K"},
        {"de", -1500, "0,.#K", "-1,5K"}, {"de", 2.5, "0.#", "2,5"},
        {"ru", 2.0, "0.#", "2"},         {"en", 0.0995, "0.00", "0.10"},
        {"pt", 0.0995, "0.00", "0,10"},  {"en", 2.675, "0.00", "2.68"},
        {"en", -0.004, "0.00", "0.00"},  {"en", 1234567.891, "0.00", "1234567.89"},
    };
    for (const CultureNumberCase& c : cases) {
        const auto culture = Engine::CultureInfo::GetCulture(c.culture);
        // The culture is dereferenced next, so an unknown code must end the test here.
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(Formatters::FormatDecimal(c.value, c.format, *culture), c.text)
            << c.culture << " " << c.value << " " << c.format;
    }
    // The whole-number overload takes a culture as well, and must place the same separators.
    const auto de = Engine::CultureInfo::GetCulture("de");
    EXPECT_EQ(Formatters::FormatNumber(2500, "0,.#K", *de), "2,5K");
    EXPECT_EQ(Formatters::FormatNumber(-1234567, "0,,.##M", *de), "-1,23M");
    // The invariant culture writes what the two-argument form writes.
    EXPECT_EQ(Formatters::FormatNumber(1500, "0,.#K", *Engine::CultureInfo::Invariant()),
              Formatters::FormatNumber(1500, "0,.#K"));
    // A magnitude far beyond the 64-bit integer range is refused with an exception, even though
    // the pattern is valid.
    EXPECT_THROW(Formatters::FormatDecimal(1e20, "0", *Engine::CultureInfo::Invariant()),
                 std::invalid_argument);
}

// The second argument is the number of decimals, which are filled with zeros. Grouping is applied
// to the rounded value: 999.999 becomes 1000.00 first and then gains its comma.
TEST(Formatters, GroupedAndPercentFormsFollowTheCulture) {
    const auto en = Engine::CultureInfo::GetCulture("en");
    const auto de = Engine::CultureInfo::GetCulture("de");
    EXPECT_EQ(Formatters::FormatGrouped(1234.5, 2, *en), "1,234.50");
    EXPECT_EQ(Formatters::FormatGrouped(1234.5, 2, *de), "1.234,50");
    EXPECT_EQ(Formatters::FormatGrouped(999.999, 2, *en), "1,000.00");
    EXPECT_EQ(Formatters::FormatGrouped(-0.001, 2, *en), "0.00");
    EXPECT_EQ(Formatters::FormatGrouped(1234567, 0, *en), "1,234,567");
    EXPECT_EQ(Formatters::FormatPercent(0.5, 0, *en), "50%");
    // The value is a fraction, multiplied by 100 before rounding. Where the sign stands is the
    // culture's choice: German puts a non-breaking space before it, and Turkish writes it in front
    // of the number.
    EXPECT_EQ(Formatters::FormatPercent(-0.125, 1, *de), "-12,5\u00A0%");
    EXPECT_EQ(Formatters::FormatPercent(0.07, 0, *Engine::CultureInfo::GetCulture("tr")), "%7");
}

TEST(Formatters, IntegersParseWithSignAndSurroundingSpaceOnly) {
    struct Case {
        const char* text;
        std::optional<int64_t> value;
    };
    // Both ends of the 64-bit range parse, and one past the upper end gives no value instead of
    // wrapping round. Space is allowed around the number but not between sign and digits, and
    // digits outside ASCII, separators and a lone sign are refused.
    for (const Case& c : {Case{"42", 42}, Case{"  -7\t", -7}, Case{"+10 ", 10}, Case{"007", 7},
                          Case{"9223372036854775807", INT64_MAX}, Case{"-9223372036854775808", INT64_MIN},
                          Case{"9223372036854775808", std::nullopt}, Case{"", std::nullopt},
                          Case{" - 1", std::nullopt}, Case{"1 2", std::nullopt}, Case{"1.0", std::nullopt},
                          Case{"1,000", std::nullopt}, Case{"+", std::nullopt}, Case{"٣", std::nullopt}}) {
        EXPECT_EQ(Formatters::ParseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

struct CustomSpanCase {
    int64_t ticks;
    const char* format;
    const char* text;
};

class FormattersCustomTimeSpanTest : public ::testing::TestWithParam<CustomSpanCase> {};

// Colons and points are not literals in these patterns. They need a backslash, doubled in C++
// source, or single quotes around the text.
TEST_P(FormattersCustomTimeSpanTest, WritesThePartsTheFormAsksFor) {
    EXPECT_EQ(Formatters::FormatTimeSpan(Ticks(GetParam().ticks), GetParam().format), GetParam().text)
        << GetParam().format;
}

constexpr int64_t HOUR = 3600 * SECOND;
constexpr int64_t MINUTE = 60 * SECOND;

// Each letter gives one part of the span and not a total: an hour and 61 seconds under mm\:ss is
// 01:01, with the hour left out. Repeating a letter sets the least width, so dddd writes 3 days as
// 0003, while fff writes three digits of the fraction.
INSTANTIATE_TEST_SUITE_P(
    Values, FormattersCustomTimeSpanTest,
    ::testing::Values(CustomSpanCase{0, "hh\\:mm\\:ss", "00:00:00"},
                      CustomSpanCase{HOUR + 2 * MINUTE + 3 * SECOND, "hh\\:mm\\:ss", "01:02:03"},
                      // The hours part only: whole days are not shown, and there is no sign.
                      CustomSpanCase{DAY + 5 * HOUR + 59 * SECOND, "hh\\:mm\\:ss", "05:00:59"},
                      CustomSpanCase{-(2 * MINUTE + 5 * SECOND), "mm\\:ss", "02:05"},
                      CustomSpanCase{HOUR + 61 * SECOND, "mm\\:ss", "01:01"},
                      CustomSpanCase{3 * DAY + 4 * HOUR + 5 * MINUTE, "d\\.h\\:m", "3.4:5"},
                      CustomSpanCase{3 * DAY, "dddd' days'", "0003 days"},
                      CustomSpanCase{SECOND + 1'234'567, "ss\\.fff", "01.123"},
                      CustomSpanCase{SECOND + 1'239'999, "s\\.fffffff", "1.1239999"}));

// Refused here are a bare colon, letter runs that are too long, a backslash with nothing after it,
// a quote left open and an unknown letter.
TEST(Formatters, CustomTimeSpanRefusesUnescapedText) {
    for (const char* format : {"hh:mm", "hhh", "mm\\", "'open", "fffffffff", "x", "ddddddddd"}) {
        EXPECT_THROW((void)Formatters::FormatTimeSpan(Ticks(SECOND), format), std::invalid_argument)
            << format;
    }
}

// Days are folded into the hours, which may grow past two digits: DAY + HOUR + MINUTE + SECOND is
// 25:01:01. Fractions of a second are dropped, and a negative span shows as zero, down to a single
// tick below it.
TEST(Formatters, HoursMinutesSecondsCountWholeHoursPastADay) {
    const struct {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},
        {9 * HOUR + 8 * MINUTE + 7 * SECOND + SECOND / 2, "09:08:07"},
        {DAY, "24:00:00"},
        {DAY + HOUR + MINUTE + SECOND, "25:01:01"},
        {100 * HOUR + 59 * MINUTE + 59 * SECOND, "100:59:59"},
        {-(HOUR + 30 * MINUTE), "00:00:00"},
        {-1, "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Formatters::FormatHoursMinutesSeconds(Ticks(c.ticks)), c.text) << c.ticks;
    }
}

TEST(Formatters, DateIsYearMonthDayOfItsOwnClock) {
    EXPECT_EQ(Formatters::FormatDate(DateTime::FromFields(2026, 3, 7, 23, 59, 59)), "2026-03-07");
    EXPECT_EQ(Formatters::FormatDate(DateTime::FromFields(987, 12, 31)), "0987-12-31");
    // The guard comes after the first two checks, which use times as given and convert nothing.
    // With India at +05:30, the 20:00 below becomes 01:30 on 8 March.
    Plumwick::Testing::TimeZoneGuard zone(Plumwick::Testing::TimeZoneGuard::INDIA);
    // 20:00 UTC is already the next day in India.
    EXPECT_EQ(Formatters::FormatDate(DateTime::FromFields(2026, 3, 7, 20, 0).ToLocalTime()), "2026-03-08");
}

// Milliseconds fill the first three of seven fraction digits, so 45 is written .0450000. A Utc
// time ends in Z and a Local one in the zone's offset, and reading restores the kind from that
// ending.
TEST(Formatters, RoundTripFormCarriesTheOffsetAndReadsBackTheSameInstant) {
    const DateTime utc = DateTime::FromFields(2025, 3, 7, 10, 20, 30, 45);
    EXPECT_EQ(Formatters::FormatRoundTrip(utc), "2025-03-07T10:20:30.0450000Z");
    const auto readUtc = Formatters::ParseRoundTrip("2025-03-07T10:20:30.0450000Z");
    ASSERT_TRUE(readUtc.has_value());
    EXPECT_EQ(*readUtc, utc);
    EXPECT_EQ(readUtc->Kind(), DateTimeKind::Utc);

    for (const char* name :
         {Plumwick::Testing::TimeZoneGuard::INDIA, Plumwick::Testing::TimeZoneGuard::NEW_YORK}) {
        // Declared inside the loop so that each zone has a guard of its own.
        Plumwick::Testing::TimeZoneGuard zone(name);
        SCOPED_TRACE(name);
        // Local midnight is where a zone mistake would also move the date. New York is still on
        // standard time on 7 March 2025, hence -05:00.
        const DateTime midnight = DateTime::FromFields(2025, 3, 7, 0, 0, 0, 0, DateTimeKind::Local);
        const std::string text = Formatters::FormatRoundTrip(midnight);
        EXPECT_EQ(text, std::string(name) == Plumwick::Testing::TimeZoneGuard::INDIA
                            ? "2025-03-07T00:00:00.0000000+05:30"
                            : "2025-03-07T00:00:00.0000000-05:00");
        const auto back = Formatters::ParseRoundTrip(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Kind(), DateTimeKind::Local);
        EXPECT_EQ(back->UnixMilliseconds(), midnight.UnixMilliseconds());
        EXPECT_EQ(Formatters::FormatRoundTrip(*back), text);
    }

    // Written in another zone: the same instant, on this zone's clock.
    Plumwick::Testing::TimeZoneGuard zone(Plumwick::Testing::TimeZoneGuard::INDIA);
    // Midnight at +01:00 is 23:00 UTC on 6 March, and India's clock then shows 04:30 on the 7th.
    // The original offset is not kept.
    const auto moved = Formatters::ParseRoundTrip("2025-03-07T00:00:00.0000000+01:00");
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->UnixMilliseconds(), DateTime::FromFields(2025, 3, 6, 23, 0).UnixMilliseconds());
    EXPECT_EQ(moved->Hour(), 4);
    EXPECT_EQ(moved->Minute(), 30);
}

// One fraction digit is enough, and .5 means 500 milliseconds, not 5. A text without Z or offset
// is taken as local time with its hour unchanged.
TEST(Formatters, RoundTripReadsShortFractionsAndRefusesOtherShapes) {
    const auto shortFraction = Formatters::ParseRoundTrip("2025-03-07T10:20:30.5Z");
    ASSERT_TRUE(shortFraction.has_value());
    EXPECT_EQ(shortFraction->Millisecond(), 500);
    const auto noZone = Formatters::ParseRoundTrip("2025-03-07T10:20:30");
    ASSERT_TRUE(noZone.has_value());
    EXPECT_EQ(noZone->Kind(), DateTimeKind::Local);
    EXPECT_EQ(noZone->Hour(), 10);
    // Among the refusals, 30 February and hour 24 have the right shape but no such time exists. A
    // point needs one to seven digits after it, the offset needs its colon, and +15:00 is too
    // large an offset.
    for (const char* text :
         {"", "2025-03-07", "2025-02-30T00:00:00Z", "2025-03-07T24:00:00Z", "2025-03-07T10:20:30.Z",
          "2025-03-07T10:20:30.12345678Z", "2025-03-07 10:20:30Z", "2025-03-07T10:20:30+0100",
          "2025-03-07T10:20:30Z ", "2025-03-07T10:20:30+15:00"}) {
        EXPECT_FALSE(Formatters::ParseRoundTrip(text).has_value()) << text;
    }
}

// Standard forms the game uses that the custom patterns already write, in the invariant culture.
TEST(Formatters, StandardFormsThroughTheirPatterns) {
    const auto& invariant = *Engine::CultureInfo::Invariant();
    EXPECT_EQ(Formatters::FormatNumber(42, "0000"), "0042");    // D4
    EXPECT_EQ(Formatters::FormatNumber(-42, "0000"), "-0042");  // D4 keeps the sign ahead of the zeros
    EXPECT_EQ(Formatters::FormatNumber(5, "00"), "05");
    EXPECT_EQ(Formatters::FormatNumber(123, "00"), "123");
    EXPECT_EQ(Formatters::FormatDecimal(3.14159265, "0.0000", invariant), "3.1416");  // F4
    EXPECT_EQ(Formatters::FormatDecimal(2, "0.0000", invariant), "2.0000");
    // The words are capitalised, unlike the true and false that std::boolalpha writes.
    EXPECT_EQ(Formatters::FormatBoolean(true), "True");
    EXPECT_EQ(Formatters::FormatBoolean(false), "False");
}

}  // namespace

namespace {

// Prices are formatted from their exact decimal digits: 0.99 / 200 * 100 is 0.495 and shows 0.50,
// where a double lands just below the half.
TEST(Formatters, DecimalPricesRoundOnTheirExactDigits) {
    const Engine::Decimal perHundred =
        *Engine::Decimal::Parse("0.99") / Engine::Decimal(200) * Engine::Decimal(100);
    struct Case {
        const char* culture;
        const char* value;
        const char* text;
    };
    // Decimals follow the same rules as doubles: halves go away from zero, so 19.995 carries into
    // 20,00, a negative value that rounds to zero loses its sign, and the pattern does not group.
    for (const Case& c : {Case{"en", "0.495", "0.50"}, Case{"de", "0.495", "0,50"},
                          Case{"en", "4.99", "4.99"}, Case{"fr", "19.995", "20,00"},
                          Case{"en", "-0.004", "0.00"}, Case{"tr", "1234567.891", "1234567,89"}}) {
        const auto culture = Engine::CultureInfo::GetCulture(c.culture);
        ASSERT_NE(culture, nullptr);
        EXPECT_EQ(Formatters::FormatDecimal(*Engine::Decimal::Parse(c.value), "0.00", *culture), c.text)
            << c.culture << " " << c.value;
    }
    const auto en = Engine::CultureInfo::GetCulture("en");
    EXPECT_EQ(Formatters::FormatDecimal(perHundred, "0.00", *en), "0.50");
    // Guards the premise of this test. If the double did not fall below the half, the decimal
    // check above would no longer show a difference between the two types.
    EXPECT_LT(0.99 / 200 * 100, 0.495) << "the binary form lies below the half the decimal keeps";
}

TEST(Formatters, DecimalGroupedAndPercentFormsFollowTheCulture) {
    const auto en = Engine::CultureInfo::GetCulture("en");
    const auto de = Engine::CultureInfo::GetCulture("de");
    // Dereferences the parse result unchecked, so it is fit only for literals known to be valid
    // numbers.
    const auto D = [](const char* text) { return *Engine::Decimal::Parse(text); };
    EXPECT_EQ(Formatters::FormatGrouped(D("1234.5"), 2, *en), "1,234.50");
    EXPECT_EQ(Formatters::FormatGrouped(D("1234.5"), 2, *de), "1.234,50");
    EXPECT_EQ(Formatters::FormatGrouped(D("999.995"), 2, *en), "1,000.00");
    // The dropped part is exactly half, and the last digit moves away from zero: .125 becomes ,13
    // and not ,12.
    EXPECT_EQ(Formatters::FormatGrouped(D("-1234567.125"), 2, *de), "-1.234.567,13");
    EXPECT_EQ(Formatters::FormatGrouped(D("-0.001"), 2, *en), "0.00");
    // A saving of 0.995 of a price: 99.5 % rounds up to 100 %.
    EXPECT_EQ(Formatters::FormatPercent(D("0.995"), 0, *en), "100%");
    // 12.5 goes to 13, where rounding halves to even would give 12.
    EXPECT_EQ(Formatters::FormatPercent(D("0.125"), 0, *en), "13%");
    EXPECT_EQ(Formatters::FormatPercent(D("-0.125"), 1, *de), "-12,5\u00A0%");
    EXPECT_EQ(Formatters::FormatPercent(D("0.07"), 0, *Engine::CultureInfo::GetCulture("tr")), "%7");
    // Sixteen decimals are over the limit, and the call throws instead of silently writing fewer.
    EXPECT_THROW(Formatters::FormatGrouped(D("1"), 16, *en), std::invalid_argument);
}

}  // namespace
