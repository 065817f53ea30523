#include "engine/content/Formatters.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::Formatters;
using Engine::Ticks;

TEST(Formatters, TimeOfDayIsTwoDigitTwentyFourHour) {
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18, 14, 3, 7, 999)), "14:03:07");
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18)), "00:00:00");
    EXPECT_EQ(Formatters::FormatTimeOfDay(DateTime::FromFields(2026, 12, 18, 23, 59, 59)), "23:59:59");
}

TEST(Formatters, DateTimeIsMonthDayYear) {
    EXPECT_EQ(Formatters::FormatDateTime(DateTime::FromFields(2026, 12, 18, 8, 36, 36)),
              "12/18/2026 08:36:36");
    EXPECT_EQ(Formatters::FormatDateTime(DateTime::FromFields(1, 1, 2, 0, 0, 0)), "01/02/0001 00:00:00");
}

TEST(Formatters, DateTimeReadsBackWhatItWrites) {
    const DateTime time = DateTime::FromFields(2024, 2, 29, 23, 59, 59);
    const auto parsed = Formatters::ParseDateTime(Formatters::FormatDateTime(time));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->UnixMilliseconds(), time.UnixMilliseconds());
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Formatters::ParseDateTime("12/18/2026 08:36:36", DateTimeKind::Local)->Kind(),
              DateTimeKind::Local);
}

TEST(Formatters, DateTimeRefusesOtherShapes) {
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

constexpr int64_t SECOND = 10'000'000;
constexpr int64_t DAY = 86'400 * SECOND;

class FormattersTimeSpanTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(FormattersTimeSpanTest, WritesTheConstantFormAndReadsItBack) {
    EXPECT_EQ(Formatters::FormatTimeSpan(Ticks(GetParam().ticks)), GetParam().text);
    const auto parsed = Formatters::ParseTimeSpan(GetParam().text);
    ASSERT_TRUE(parsed.has_value()) << GetParam().text;
    EXPECT_EQ(parsed->count(), GetParam().ticks);
}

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

TEST(Formatters, TimeSpanOfTheMostNegativeValue) {
    EXPECT_EQ(Formatters::FormatTimeSpan(Ticks(std::numeric_limits<int64_t>::min())),
              "-10675199.02:48:05.4775808");
}

TEST(Formatters, TimeSpanReadsTheShortForms) {
    EXPECT_EQ(Formatters::ParseTimeSpan("3")->count(), 3 * DAY);
    EXPECT_EQ(Formatters::ParseTimeSpan("01:30")->count(), 90 * 60 * SECOND);
    EXPECT_EQ(Formatters::ParseTimeSpan("1:30:00")->count(), 90 * 60 * SECOND);
    EXPECT_EQ(Formatters::ParseTimeSpan("00:00:01.5")->count(), 15 * SECOND / 10);
    EXPECT_EQ(Formatters::ParseTimeSpan("-2.00:00:00")->count(), -2 * DAY);
}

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

TEST_P(FormattersNumberTest, FormatsWithScalingCommasAndOptionalDigits) {
    EXPECT_EQ(Formatters::FormatNumber(GetParam().value, GetParam().format), GetParam().text)
        << GetParam().value << " " << GetParam().format;
}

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

TEST(Formatters, NumberRefusesOtherFormats) {
    for (const char* format : {"", "K", "0.#,K", "#,##0", "0,.#K.", "0,.#0K"}) {
        EXPECT_THROW(Formatters::FormatNumber(1, format), std::invalid_argument) << format;
    }
}

}  // namespace
