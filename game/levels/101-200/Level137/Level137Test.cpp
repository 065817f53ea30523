/*
 * Plays level 137 through the harness: buttons are tapped by name, time is run on, and then the
 * sprite colours, the set of pressed indices and the finish status are compared. The waits are
 * chosen around the level's delays, some ending just before a change is due and others after it.
 * The cases cover the normal win, an extra button that blocks it, and quick repeated presses on
 * one button.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level137/Level137.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/FramePicture.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level137;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ColorsNear;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 137;

Level137& LevelOf() {
    return Plumwick::Testing::TheComponent<Level137>();
}

// Takes the printed number, from 1, while ClickedIndices counts from 0: button 3 appears there as
// index 2.
std::string ButtonName(int number) {
    return "Button" + std::to_string(number);
}

Engine::Color ColorOf(LevelHarness& harness, int number) {
    return harness.Get(ButtonName(number)).GetComponent<Engine::SpriteRenderer>()->GetColor();
}

void Press(LevelHarness& harness, int number) {
    harness.Tap(ButtonName(number));
}

class Level137Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level137Solve, SwitchingOnThePrimesWinsAndEachPressShowsItsColourHalfASecondLater) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const Level137& level = LevelOf();
    // Out of ascending order on purpose, since the order of the presses must not matter.
    for (const int number : {7, 2, 5}) {
        Press(harness, number);
        // 0.3 s is still inside COLOR_DELAY. The 0.8 s below brings it to 1.1 s, past the delay
        // and the fade, which end at 1.0 s.
        harness.RunFor(0.3);
        EXPECT_TRUE(ColorsNear(ColorOf(harness, number), level.originalColor, 0.01f)) << number << " not yet";
        harness.RunFor(0.8);
        EXPECT_TRUE(ColorsNear(ColorOf(harness, number), level.clickedColor, 0.01f)) << number;
        EXPECT_TRUE(ColorsNear(
            harness.Get(ButtonName(number)).GetComponent<Plumwick::Tools::AutoColorTween>()->startColor,
            level.clickedColor, 0.01f))
            << "the end colours start from the new colour";
    }
    // Three of the four primes are on, which is not enough.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    Press(harness, 3);
    EXPECT_EQ(level.ClickedIndices(), (std::set<int>{1, 2, 4, 6}));
    // Stops 0.3 s short of the win delay, so a win that comes too early is caught.
    harness.RunFor(Level137::WIN_DELAY - 0.3);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level137Solve, ::testing::Values("en", "ar"));

TEST(Level137Test, OneButtonTooManyBlocksTheWinUntilItIsSwitchedOffAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const int number : {2, 3, 9, 5, 7}) {
        // Presses come 0.2 s apart, less than the colour delay, so the pending changes of several
        // buttons overlap.
        Press(harness, number);
        harness.RunFor(0.2);
    }
    // Longer than WIN_DELAY, so a win wrongly started by the last press would have finished the
    // level by now.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "nine is not prime";
    // The four primes and index 8, the nine.
    EXPECT_EQ(LevelOf().ClickedIndices().size(), 5u);

    Press(harness, 9);
    EXPECT_EQ(LevelOf().ClickedIndices(), (std::set<int>{1, 2, 4, 6}));
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level137Test, ASecondPressWithinTheDelayReplacesThePendingChange) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level137& level = LevelOf();
    Press(harness, 4);
    harness.RunFor(0.25);
    Press(harness, 4);
    EXPECT_TRUE(level.ClickedIndices().empty());
    // Frame by frame through both delays: the clicked colour never shows.
    for (int frame = 0; frame < 90; ++frame) {
        // Looks after every frame instead of once at the end, so even a short flash of the clicked
        // colour fails.
        harness.Frames(1);
        ASSERT_TRUE(ColorsNear(ColorOf(harness, 4), level.originalColor, 0.01f)) << "frame " << frame;
    }

    // Off to on within the delay shows the clicked colour once the second delay is over.
    Press(harness, 6);
    // Lets the first change settle completely, so that what follows starts from the clicked
    // colour.
    harness.RunFor(1.2);
    ASSERT_TRUE(ColorsNear(ColorOf(harness, 6), level.clickedColor, 0.01f));
    Press(harness, 6);
    harness.RunFor(0.2);
    Press(harness, 6);
    // Now 0.6 s after the press that switched it off and 0.4 s after the one that switched it on
    // again. Had the first of these stayed pending, its fade would have begun at 0.5 s and would
    // show here.
    harness.RunFor(0.4);
    EXPECT_TRUE(ColorsNear(ColorOf(harness, 6), level.clickedColor, 0.01f))
        << "the pending change back was dropped";
    harness.RunFor(1.0);
    EXPECT_TRUE(ColorsNear(ColorOf(harness, 6), level.clickedColor, 0.01f));
    EXPECT_EQ(level.ClickedIndices(), (std::set<int>{5}));
}

}  // namespace
