/*
 * Plays level 135 through the harness: presses, waits and releases, then reads the light's scale
 * to see how far it has grown or shrunk. The first test holds until the square is activated and
 * taps it to win. The second checks the rate in both directions and the stop at zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level135/Level135.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level135;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 135;
// Each axis of the light's scale moves at 0.2 / sqrt(3) a second.
const float AXIS_RATE = Level135::SPEED / std::sqrt(3.0f);

float Light(LevelHarness& harness) {
    return harness.Get("Flashlight").GetTransform().LocalScale().x;
}

glm::vec2 CircleAt(LevelHarness& harness) {
    return harness.ScreenPointOf(harness.Get("Circle"));
}

TEST(Level135Test, HoldingTheCircleUntilTheLightStaysShowsTheSquareToTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Square");  // not to be seen, nor tapped, in the dark
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    harness.Press(CircleAt(harness));
    // At about 0.1155 a second, 3.7 s brings the scale to 0.427, short of 0.45. The next 0.4 s
    // carries the hold past the 3.9 s it needs.
    harness.RunFor(3.7);
    EXPECT_FALSE(TheComponent<Level135>().IsSquareActivated()) << "0.45 takes about 3.9 s";
    harness.RunFor(0.4);
    EXPECT_TRUE(TheComponent<Level135>().IsSquareActivated());
    harness.Release(CircleAt(harness));
    // A second without the finger would take off about 0.115 if the light still shrank, far more
    // than the tolerance below.
    harness.RunFor(1.0);
    EXPECT_NEAR(Light(harness), Level135::FLASHLIGHT_TARGET_SCALE, 1e-3f) << "it stays once it has grown";

    harness.Tap("Square");
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level135Test, LettingGoShrinksTheLightAtTheSameRateAndShortHoldsAddUp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Press(CircleAt(harness));
    harness.RunFor(2.0);
    harness.Release(CircleAt(harness));
    const float afterHold = Light(harness);
    EXPECT_NEAR(afterHold, 2.0f * AXIS_RATE, 0.02f);
    harness.RunFor(1.0);
    EXPECT_NEAR(Light(harness), afterHold - AXIS_RATE, 0.02f);

    harness.Press(CircleAt(harness));
    harness.RunFor(1.0);
    EXPECT_NEAR(Light(harness), afterHold, 0.03f) << "the second hold goes on from where the light was";
    harness.Release(CircleAt(harness));
    // Five seconds could take off 0.58, more than the light has left, so the exact zero shows that
    // the scale stops there and does not go negative.
    harness.RunFor(5.0);
    EXPECT_EQ(Light(harness), 0.0f);
    EXPECT_FALSE(TheComponent<Level135>().IsSquareActivated());
}

}  // namespace
