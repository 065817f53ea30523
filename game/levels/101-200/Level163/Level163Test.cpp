/*
 * Checks the number formatting on its own and the puzzle through taps in a running level.
 * TapNumber waits long enough for an addition to land, and Values then reads the numbers straight
 * from the component. The level tests play out a win, an overshoot and a reset in the middle of an
 * addition, all from the start values 2, 3, 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/CultureInfo.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level163/Level163.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level163;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 163;

class Level163Formatting : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::GetCulture(GetParam().first));
    }
    // The current culture is shared by the whole process, so it is put back; otherwise a later
    // test could print decimals with a comma.
    void TearDown() override { Engine::CultureInfo::SetCurrentCulture(Engine::CultureInfo::Invariant()); }
};

TEST_P(Level163Formatting, LargeNumbersAreShortenedWithOneDecimalInTheCulturesSeparator) {
    const std::string separator = GetParam().second;
    // The edge cases are 999999, which rounds up to 1000k without changing unit, and 1049, whose
    // decimal rounds to zero and is dropped.
    const std::pair<int, std::string> cases[] = {
        {999, "999"},      {1000, "1k"},    {1500, "1" + separator + "5k"},
        {999999, "1000k"}, {1000000, "1m"}, {2500000, "2" + separator + "5m"},
        {26, "26"},        {1049, "1k"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(Level163::Number::FormatNumber(number), text) << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Cultures, Level163Formatting,
                         ::testing::Values(std::pair{"en", "."}, std::pair{"de", ","}),
                         [](const auto& info) { return std::string(info.param.first); });

std::vector<int> Values() {
    std::vector<int> values;
    for (const Level163::Number& number : TheComponent<Level163>()._numbers) {
        values.push_back(number.Value);
    }
    return values;
}

void TapNumber(LevelHarness& harness, int number) {
    harness.Tap("Number" + std::to_string(number));
    // Outlasts ADD_DELAY_SECONDS, 0.3, so the values are added and the tiles take taps again on
    // return.
    harness.RunFor(0.4);
}

TEST(Level163Test, TwoFiveSevenSevenMakesTwentySix) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    TapNumber(harness, 1);
    EXPECT_EQ(Values(), (std::vector<int>{2, 5, 7})) << "the tapped number stays";
    // From 2, 5, 7 the next three taps give 7, 5, 12, then 7, 12, 19, then 7, 19, 26.
    TapNumber(harness, 2);
    TapNumber(harness, 1);
    TapNumber(harness, 1);
    EXPECT_EQ(Values(), (std::vector<int>{7, 19, 26}));
    EXPECT_EQ(harness.Get("Number3Value").GetComponent<Engine::TextRenderer>()->Text(), "26");
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level163Test, EveryNumberPastTheTargetStartsThemAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The values run 7, 8, 5, then 7, 15, 12, then 22, 15, 27, then 22, 37, 49 and at last 59, 37,
    // 86, past 26 without ever hitting it.
    for (int number : {3, 1, 2, 1, 2}) {
        TapNumber(harness, number);
    }
    harness.RunFor(0.6);
    EXPECT_EQ(Values(), (std::vector<int>{2, 3, 5}));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level163Test, AResetDuringTheWaitGetsTheTakenAmountAdded) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    TapNumber(harness, 3);
    EXPECT_EQ(Values(), (std::vector<int>{7, 8, 5}));
    harness.Tap("Number1");  // takes 7
    harness.Tap("ResetButton");
    // The reset shows at once while the addition is still waiting; the 7 taken before it then
    // lands on the second and third numbers.
    EXPECT_EQ(Values(), (std::vector<int>{2, 3, 5}));
    harness.RunFor(0.4);
    EXPECT_EQ(Values(), (std::vector<int>{2, 10, 12}));
}

}  // namespace
