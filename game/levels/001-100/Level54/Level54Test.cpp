/*
 * Checks the step cycle on its own and then plays the level through a harness that taps circles
 * and advances time. The helpers find the level, a circle's object name and the circle that is red
 * now. The played tests wait for a circle to light and go from there: one drops all the others and
 * then the red one to win, the other taps the red one and inspects the reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level54/Level54.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Levels::Level54;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;

constexpr int LEVEL_ID = 54;

Level54& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level54").GetComponent<Level54>();
}

// Matches the names the scene builder gives, so an index into `circles` also finds the object.
std::string NameOf(size_t index) {
    return "Circle" + std::to_string(index);
}

// Returns the first red index, or -1 while none is red. One answer is enough, since each circle in
// this scene has a step of its own.
int RedCircle(LevelHarness& harness) {
    const std::vector<Level54::Circle>& circles = LevelOf(harness).circles;
    for (size_t i = 0; i < circles.size(); ++i) {
        if (circles[i].isRed) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

TEST(Level54Rules, TheSequenceRunsOneToSevenAndAround) {
    int step = 1;
    // Eight values from a start of 1 cover the wrap from 7 to 1 and the step after it.
    for (const int next : {2, 3, 4, 5, 6, 7, 1, 2}) {
        step = Level54::NextStep(step);
        EXPECT_EQ(step, next);
    }
}

// The parameter is the language code the level is opened with.
class Level54Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level54Test, TappingEveryCircleBetweenItsRedPhasesWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // Right after a circle lights, every other circle is safe for the 1.5 s of its step.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return RedCircle(harness) >= 0; }, 5.0));
    const int red = RedCircle(harness);
    for (size_t i = 0; i < LevelOf(harness).circles.size(); ++i) {
        if (static_cast<int>(i) != red) {
            harness.Tap(NameOf(i));
            // Read straight after the tap: the flag is set when the drop starts, not when the
            // circle has finished falling.
            EXPECT_TRUE(LevelOf(harness).circles[i].isDropped) << NameOf(i);
        }
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // Red from the start of its red tween to the start of its fade back: a tap during the fade
    // back drops it.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return !LevelOf(harness).circles[static_cast<size_t>(red)].isRed; }, 2.0));
    harness.Tap(NameOf(static_cast<size_t>(red)));
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndPolish, Level54Test, ::testing::Values("en", "pl"));

TEST(Level54Test, ARedTapPutsEveryCircleBackAndTheDroppedOnesComeBackAfterTheirFadeIn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Positions are recorded before any tap, for comparison after the reset.
    std::vector<glm::vec3> starts;
    for (size_t i = 0; i < LevelOf(harness).circles.size(); ++i) {
        starts.push_back(harness.Get(NameOf(i)).GetTransform().Position());
    }
    ASSERT_TRUE(RunUntil(
        harness, [&] { return RedCircle(harness) >= 0; }, 5.0));
    const size_t red = static_cast<size_t>(RedCircle(harness));
    // Picks a neighbour by index, wrapping at the end: if 6 is red, 0 is dropped.
    const size_t dropped = (red + 1) % starts.size();
    harness.Tap(NameOf(dropped));
    // Long enough for the drop to have moved the circle and for the 0.25 second red tween to
    // finish, yet short of the 1.25 seconds after which the red flag clears.
    harness.RunFor(0.3);
    ASSERT_TRUE(LevelOf(harness).circles[red].isRed);
    harness.Tap(NameOf(red));

    Level54& level = LevelOf(harness);
    // No time passes between the tap and these checks, so flags, positions and colour must be
    // restored within the tap itself.
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(NameOf(i));
        EXPECT_FALSE(level.circles[i].isDropped);
        EXPECT_FALSE(level.circles[i].isRed);
        EXPECT_LT(glm::length(harness.Get(NameOf(i)).GetTransform().Position() - starts[i]), 1e-4f);
        const Engine::Color color = level.circles[i].circleSpriteRenderer->GetColor();
        EXPECT_NEAR(color.r, level.BlueColor.r, 1e-3f);
    }
    EXPECT_TRUE(level.circles[red].circleToucher->isActive)
        << "a circle that was not dropped is tappable at once";
    EXPECT_FALSE(level.circles[dropped].circleToucher->isActive) << "not during its fade-in";
    // Just beyond the 0.2 second fade, whose end switches the toucher back on.
    harness.RunFor(0.3);
    EXPECT_TRUE(level.circles[dropped].circleToucher->isActive);
    EXPECT_NEAR(level.circles[dropped].circleSpriteRenderer->GetColor().a, 1.0f, 1e-3f);
    // The level must still be running a second later: a wrong tap resets the circles but does not
    // end it.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
