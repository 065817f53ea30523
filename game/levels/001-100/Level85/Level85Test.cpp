/*
 * Checks the ring rule twice: as plain data through Level85::ApplyTap, and in the running level
 * through taps on the built lamps. The table cases cover wrapping, tiny rings and indices off the
 * ring without opening a scene. The harness tests then follow a tap through to the recorded state,
 * the drawn colour, the locked touchers and the finish status.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level85/Level85.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level85;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 85;

struct TapCase {
    const char* what;
    std::vector<bool> before;
    std::vector<int> taps;
    std::vector<bool> after;
};

class Level85RingRule : public ::testing::TestWithParam<TapCase> {};

TEST_P(Level85RingRule, ATapTogglesTheLightAndItsTwoRingNeighbours) {
    const TapCase& c = GetParam();
    std::vector<bool> lights = c.before;
    // Taps act on the same vector one after the other, so a case can show how they combine.
    for (const int tap : c.taps) {
        Level85::ApplyTap(lights, tap);
    }
    EXPECT_EQ(lights, c.after) << c.what;
}

// Tiny rings follow from toggling three entries without removing duplicates. With two lights, tap
// 0 flips 0, then 1, then 1 again, leaving {true, false}; with one light, three flips leave it on.
INSTANTIATE_TEST_SUITE_P(
    Rings, Level85RingRule,
    ::testing::Values(
        TapCase{"light 0 of five wraps to light 4",
                {false, false, false, false, false},
                {0},
                {true, true, false, false, true}},
        TapCase{"the last light wraps to light 0",
                {false, false, false, false, false},
                {4},
                {true, false, false, true, true}},
        TapCase{"a middle light", {true, false, true, false, true}, {2}, {true, true, false, true, true}},
        TapCase{"on a ring of two the neighbour is toggled twice", {false, false}, {0}, {true, false}},
        TapCase{"a ring of one toggles its light three times", {false}, {0}, {true}},
        TapCase{"a double tap restores the pattern",
                {true, false, false, true, false},
                {3, 3},
                {true, false, false, true, false}},
        TapCase{"outside the ring nothing changes", {false, true, false}, {3, -1}, {false, true, false}}));

Level85& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level85").GetComponent<Level85>();
}

std::vector<bool> LightStates(LevelHarness& harness) {
    std::vector<bool> states;
    for (const Level85::RadialButton& button : LevelOf(harness).buttons) {
        states.push_back(button.isOn);
    }
    return states;
}

// Tap 0 flips lights 0, 5 and 1, and tap 3 flips 3, 2 and 4. The two sets do not overlap and
// together cover the six lights.
TEST(Level85Test, TappingTwoOppositeLightsTurnsTheWholeRingOnAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(LightStates(harness), std::vector<bool>(6, false));

    harness.Tap("Light0");
    // Longer than the 0.1 second colour change, so the face has reached its final colour when it
    // is read below.
    harness.RunFor(0.3);
    EXPECT_EQ(LightStates(harness), (std::vector<bool>{true, true, false, false, false, true}));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The light shows its state, not just the record.
    const Level85& level = LevelOf(harness);
    const Engine::Color lit = harness.Get("Light1Face").GetComponent<Engine::SpriteRenderer>()->GetColor();
    EXPECT_NEAR(lit.r, level.onColor.r, 0.02f);
    EXPECT_NEAR(lit.g, level.onColor.g, 0.02f);

    harness.Tap("Light3");
    // Read straight after the tap with no time run in between: the record and the lock must change
    // at once, not when the colours have settled.
    EXPECT_EQ(LightStates(harness), std::vector<bool>(6, true));
    for (const Level85::RadialButton& button : level.buttons) {
        EXPECT_FALSE(button.toucher.Get()->isActive) << "the ring locks at the win";
    }
    // The level's two win delays are 1 and 2 seconds, so 6 seconds leaves room for both.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level85Test, ADoubleTapOnTheRingTurnsTheLightsBackOff) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Light2");
    harness.RunFor(0.3);
    // The second tap flips lights 2, 1 and 3 again, which undoes the first and leaves the ring
    // dark and unfinished.
    harness.Tap("Light2");
    harness.RunFor(0.3);
    EXPECT_EQ(LightStates(harness), std::vector<bool>(6, false));
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
