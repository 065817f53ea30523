#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"
#include "game/levels/001-100/Level15/Level15.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "game/levels/framework/LevelText.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level15;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 15;

// The phone's clock reads this local time from now on (a second past the minute, so the minute
// does not turn during a test).
void SetLocalTime(int hour, int minute) {
    Engine::Clock::SetVirtualNow(
        Engine::DateTime::FromFields(2026, 3, 14, hour, minute, 1, 0, Engine::DateTimeKind::Local)
            .UnixMilliseconds());
}

// The level opens with the phone's clock at that time: the clock is set as its scene is built, so
// the start digits are drawn against it.
LevelHarness::Options OpenedAt(int hour, int minute, std::string locale = "en") {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, std::move(locale));
    options.beforeBoot = [hour, minute] {
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(
            LEVEL_ID, [hour, minute](Engine::Scene& scene) {
                SetLocalTime(hour, minute);
                Plumwick::Levels::BuildLevel15Scene(scene);
            });
    };
    return options;
}

std::vector<int> ShownDigits(const Level15& level) {
    std::vector<int> digits;
    for (const Level15::HourDigit& digit : level.hourDigits) {
        digits.push_back(digit.digitValue);
    }
    return digits;
}

Level15& OpenLevel(LevelHarness& harness) {
    Level15* level = Engine::FindObjectOfType<Level15>();
    if (!harness.LevelOpen() || level == nullptr) {
        throw std::logic_error("level 15 is not open");
    }
    return *level;
}

// Taps each tile until it shows its digit, minute units first; the level checks after every tap.
void TapTo(LevelHarness& harness, Level15& level, const std::vector<int>& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        const std::string tile = "HourDigit" + std::to_string(i + 1);
        for (int taps = (digits[i] - level.hourDigits[i].digitValue + 10) % 10; taps > 0; --taps) {
            harness.Tap(tile);
        }
    }
}

struct ClockCase {
    const char* locale;
    int hour;
    int minute;
    std::vector<int> shown;
};

// Test names carry the case, so they stay the same from run to run.
void PrintTo(const ClockCase& clock, std::ostream* out) {
    *out << clock.locale << "_at_" << clock.hour * 100 + clock.minute << "_shows_";
    for (const int digit : clock.shown) {
        *out << digit;
    }
}

class Level15Test : public ::testing::TestWithParam<ClockCase> {};

TEST_P(Level15Test, TilesSetToThePhonesTimeWin) {
    const ClockCase& clock = GetParam();
    // Opened at the case's time: a level opened at another time may start on the case's digits, and
    // then no tap lands and nothing checks the time.
    LevelHarness harness(OpenedAt(clock.hour, clock.minute, clock.locale));
    Level15& level = OpenLevel(harness);
    SetLocalTime(clock.hour, clock.minute);
    ASSERT_NE(ShownDigits(level), clock.shown) << "the start never shows the time";

    TapTo(harness, level, clock.shown);
    ASSERT_NE(level.levelText.Get(), nullptr);
    EXPECT_EQ(level.levelText->ShowingTextIndex(), 1) << "the question gives way to its second text";
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(TwentyFourAndTwelveHourForms, Level15Test,
                         ::testing::Values(ClockCase{"en", 21, 5, {2, 1, 0, 5}},
                                           ClockCase{"ja", 21, 5, {0, 9, 0, 5}},
                                           ClockCase{"en", 9, 5, {0, 9, 0, 5}},
                                           ClockCase{"de", 0, 30, {1, 2, 3, 0}},
                                           ClockCase{"en", 12, 47, {1, 2, 4, 7}}));

TEST(Level15Test, AnotherTimeDoesNotWinAndTheTilesStayLive) {
    LevelHarness harness(OpenedAt(21, 5));
    Level15& level = OpenLevel(harness);
    SetLocalTime(21, 5);

    // 21:06 is a minute off.
    TapTo(harness, level, {2, 1, 0, 6});
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
    Engine::SceneObject* units = harness.Find("HourDigit4");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetComponentInChildren<Engine::TextRenderer>()->Text(), "6")
        << "the tile shows its digit";

    // The clock moves on to the tiles' time: the next tap that lands on it wins.
    SetLocalTime(21, 7);
    harness.Tap("HourDigit4");
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level15Test, ATileWhoseStartDigitIsTheTimesDigitStartsOnAnotherOne) {
    // The level's defaults read 12:00.
    LevelHarness harness(OpenedAt(12, 0));
    Level15& level = OpenLevel(harness);

    ASSERT_EQ(level.defaultDigits, (std::vector<int>{1, 2, 0, 0}));
    ASSERT_EQ(level.digits24, (std::vector<int>{1, 2, 0, 0}));
    for (size_t i = 0; i < level.hourDigits.size(); ++i) {
        EXPECT_NE(level.hourDigits[i].digitValue, level.digits24[i]) << "tile " << i;
        EXPECT_GE(level.hourDigits[i].digitValue, 0);
        EXPECT_LE(level.hourDigits[i].digitValue, 9);
    }
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt) << "no tap, no win";
}

}  // namespace
