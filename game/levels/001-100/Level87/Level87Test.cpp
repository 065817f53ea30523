/*
 * Plays Level87 through a harness by tapping buttons by name and letting time run. LineOn links a
 * segment's name to the level's own record of its line, so the tests check the logic as well as
 * the look. One test follows a straight solve through the drop and the colour change to the end,
 * and the other shows that a wrongly lit line holds the win back until it is tapped off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level87/Level87.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/SceneBuilder.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level87;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
namespace Palette = Plumwick::Levels::Kit::Palette;

constexpr int LEVEL_ID = 87;
// Must list the segments marked onForWin in the scene's table, with the rest dark.
const std::vector<std::string> FOUR = {"TopLeft", "TopRight", "Middle", "BottomRight"};

Level87& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level87").GetComponent<Level87>();
}

// A changer holds no name, so the match is by the address of the button's scene object. An unknown
// segment fails the test instead of passing as a dark line.
bool LineOn(LevelHarness& harness, const std::string& segment) {
    for (const Level87::LineColorChanger& line : LevelOf(harness).lineColorChangers) {
        if (&line.ButtonToucher.Get()->GetSceneObject() == &harness.Get(segment + "Button")) {
            return line.isLineEnabled;
        }
    }
    ADD_FAILURE() << "no line for " << segment;
    return false;
}

class Level87Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level87Solve, LightingTheFourWinsAtTheLastTapThenTheButtonsDropAndTheLinesTurnGreen) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const float buttonY = harness.Get("MiddleButton").GetTransform().Position().y;
    // Stops one short of the end, so the last segment is left for the winning tap.
    for (size_t i = 0; i + 1 < FOUR.size(); ++i) {
        harness.Tap(FOUR[i] + "Button");
        // Longer than the 0.2 second colour tween of a line.
        harness.RunFor(0.3);
        EXPECT_TRUE(LineOn(harness, FOUR[i]));
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt)
        << "the top and bottom lines already match; one line is left";

    harness.Tap(FOUR.back() + "Button");
    for (const Level87::LineColorChanger& line : LevelOf(harness).lineColorChangers) {
        // Checked with no extra running time after the tap, so the buttons must be off before the
        // drop delay has passed.
        EXPECT_FALSE(line.ButtonToucher.Get()->Enabled()) << "buttons are switched off at the win";
        EXPECT_EQ(line.ButtonFallingAnimations.size(), 1u);
    }
    // That is 1.7 seconds; the drop starts at 0.5 and lasts 1.0, so it is over by now.
    harness.RunFor(Level87::DROP_DELAY + 1.2);
    EXPECT_LT(harness.Get("MiddleButton").GetTransform().Position().y, buttonY - 5.0f)
        << "the buttons dropped";
    // The end colours run from the first second after the win to the second, when the level ends.
    harness.RunFor(0.25);
    // About 1.95 seconds after the win the colours are nearly final, hence the 0.1 tolerance, and
    // the level has not yet ended.
    ASSERT_EQ(harness.FinishStatus(), std::nullopt);
    const Engine::Color middle = harness.Get("MiddleLine").GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_NEAR(middle.g, Palette::GREEN.g, 0.1f);
    EXPECT_NEAR(middle.r, Palette::GREEN.r, 0.1f);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level87Solve, ::testing::Values("en", "ar"));

TEST(Level87Test, TwoTapsOnOneButtonRestoreItsLineAndAWrongLineBlocksTheWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("TopButton");
    harness.RunFor(0.3);
    EXPECT_TRUE(LineOn(harness, "Top"));
    for (const std::string& segment : FOUR) {
        harness.Tap(segment + "Button");
        harness.RunFor(0.3);
    }
    // All four wanted lines are lit here, so only the top one can be blocking the win.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "the top line is lit";
    EXPECT_TRUE(harness.Get("MiddleButton").GetComponent<Plumwick::Tools::Toucher>()->Enabled());

    harness.Tap("TopButton");
    EXPECT_FALSE(LineOn(harness, "Top"));
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

}  // namespace
