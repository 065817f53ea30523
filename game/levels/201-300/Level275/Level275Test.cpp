/*
 * Plays Level275 through the harness by tilting the simulated device, and checks the win, two ways
 * to fail and the tilt threshold. Solve drives a whole winning attempt; the failure tests run it
 * again after a reset to show that the level can still be won. StartRolling must come first in an
 * attempt, because ball A does not steer until the tilt has left its calibration.
 */
#include "game/levels/201-300/Level275/Level275.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/device/Accelerometer.h"
#include "engine/device/DeviceState.h"
#include "engine/device/Haptics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/readers/TiltRelease.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"
#include "tests/support/TiltSteering.h"

namespace {

using Plumwick::Levels::Level275;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TiltBallThrough;

constexpr int LEVEL_ID = 275;
// Inside the cage, against its left wall.
const glm::vec2 CAGE_WALL{-1.75f, 0.7f};
// These two repeat the box positions of the scene, in the same order, and must change along with
// them.
const glm::vec2 FIRST_BOX{1.4f, 0.7f};
const glm::vec2 SECOND_BOX{-1.4f, -3.4f};
// Out through the cage's open bottom.
const glm::vec2 BELOW_CAGE{-1.4f, -0.6f};

Level275& LevelOf() {
    return Plumwick::Testing::TheComponent<Level275>();
}

// Ends the steering of a ball. It is also true once the attempt has failed, so a failed run stops
// at once and the assertions after it report the failure.
bool Gone(const Level275::BallData& ball) {
    return ball.IsDestroyed || LevelOf().IsDead();
}

// Held as it was when the wait began, then tilted away from that calibration: ball A starts rolling.
void StartRolling(LevelHarness& harness) {
    // An ASSERT failing in this helper leaves only the helper; the calling test goes on.
    const glm::vec3 held = Engine::Accelerometer::Acceleration();
    harness.RunFor(0.5);
    ASSERT_TRUE(LevelOf().IsWaitingForUserAction());
    // 0.2 on one axis is past the 0.15 threshold, whatever the pose was before.
    harness.Device().acceleration = held + glm::vec3(0.0f, 0.2f, 0.0f);
    harness.Frames(3);
    ASSERT_FALSE(LevelOf().IsWaitingForUserAction());
}

// Touches the cage wall first, then the first box, and expects ball B to have taken over before
// steering it to the second box. It needs ball A to be waiting, at the start or after a reset.
void Solve(LevelHarness& harness) {
    StartRolling(harness);
    EXPECT_FALSE(
        TiltBallThrough(harness, "BallA", {CAGE_WALL, FIRST_BOX}, [] { return Gone(LevelOf()._ballA); }));
    ASSERT_TRUE(LevelOf().IsCageWallDestroyed());
    ASSERT_TRUE(LevelOf()._ballA.IsDestroyed);
    ASSERT_TRUE(LevelOf()._boxes[0].IsDestroyed);
    EXPECT_EQ(&LevelOf().CurrentActiveBall(), &LevelOf()._ballB) << "play passes to ball B at once";
    EXPECT_TRUE(LevelOf()._ballB.Movement->Enabled());
    TiltBallThrough(harness, "BallB", {SECOND_BOX}, [] { return LevelOf().IsLevelFinished(); });
}

// Both balls home and still, the boxes whole, ball A waiting for a tilt.
void ExpectReset(LevelHarness& harness) {
    const Level275& level = LevelOf();
    EXPECT_FALSE(level.IsDead());
    EXPECT_TRUE(level.IsWaitingForUserAction());
    EXPECT_FALSE(level.IsCageWallDestroyed());
    EXPECT_EQ(&level.CurrentActiveBall(), &level._ballA);
    for (const Level275::BallData* ball : {&level._ballA, &level._ballB}) {
        EXPECT_FALSE(ball->IsDestroyed);
        // Compared with a small tolerance, because positions are floats.
        EXPECT_LT(glm::distance(ball->Sprite->GetTransform().Position(), ball->InitialPosition), 0.001f);
        EXPECT_FALSE(ball->Movement->Enabled());
    }
    // Ball A's body is simulated although its steering is off; ball B's body stays out of the
    // simulation until its turn.
    EXPECT_TRUE(level._ballA.Rb->Simulated());
    EXPECT_FALSE(level._ballB.Rb->Simulated()) << "ball B cannot fail an attempt before its turn";
    for (const Level275::BoxData& box : level._boxes) {
        EXPECT_FALSE(box.IsDestroyed);
        EXPECT_EQ(box.Sprite->GetColor().a, 1.0f);
    }
    // A failed attempt is not reported as a finish; the level simply starts over.
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level275Rules, TheFirstBallWaitsUntilTheTiltHasMovedAFifteenthOfAGFromItsCalibration) {
    struct Case {
        glm::vec3 now;
        bool starts;
    };
    // The length of the change counts, not any single axis: (0.08, 0.08, 0) is about 0.113 and
    // does not start, while (0.1, -0.1, 0.05) comes to 0.15 with no axis above 0.1 and does.
    for (const Case& c :
         {Case{FLAT, false}, Case{FLAT + glm::vec3(0.14f, 0.0f, 0.0f), false},
          Case{FLAT + glm::vec3(0.0f, 0.0f, 0.16f), true}, Case{FLAT + glm::vec3(0.1f, -0.1f, 0.05f), true},
          Case{FLAT + glm::vec3(0.08f, 0.08f, 0.0f), false}}) {
        EXPECT_EQ(Plumwick::Levels::Kit::TiltMovedFrom(c.now, FLAT, 0.15f), c.starts)
            << c.now.x << " " << c.now.y << " " << c.now.z;
    }
}

TEST(Level275Test, TheCageBreaksThenEachBallBurstsWithABoxAndTheLevelIsWon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // 0.1 away from the current pose stays under the threshold of 0.15.
    harness.Device().acceleration = Engine::Accelerometer::Acceleration() + glm::vec3(0.1f, 0.0f, 0.0f);
    harness.RunFor(1.0);
    EXPECT_TRUE(LevelOf().IsWaitingForUserAction()) << "a phone held nearly still leaves ball A waiting";
    EXPECT_FALSE(LevelOf()._ballA.Movement->Enabled());
    Solve(harness);
    EXPECT_TRUE(LevelOf().IsLevelFinished());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// Ball A slipping out of the open cage and hitting a box, or rolling off the field after breaking
// out: both balls stop, and a second later everything is back; the level can still be won.
struct Failure {
    const char* what;
    std::vector<glm::vec2> route;
};

class Level275Failures : public ::testing::TestWithParam<Failure> {};

TEST_P(Level275Failures, StopBothBallsAndResetASecondLater) {
    const Failure& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Set up before the ball rolls, so that the warning played on failure is counted.
    HapticsOn haptics;
    StartRolling(harness);
    EXPECT_FALSE(TiltBallThrough(harness, "BallA", c.route, [] { return LevelOf().IsDead(); })) << c.what;
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u) << c.what;
    EXPECT_FALSE(LevelOf()._ballA.Movement->Enabled()) << c.what;
    // Longer than the one-second reset, with 0.4 seconds to spare.
    harness.RunFor(1.4);
    ExpectReset(harness);

    Solve(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success) << c.what;
}

// The first route leaves through the open bottom without touching a wall and reaches the box
// below. The second breaks the left wall, goes down, then out to x = -3.2, past the field's left
// edge at -2.5.
INSTANTIATE_TEST_SUITE_P(Attempts, Level275Failures,
                         ::testing::Values(Failure{"a box before the cage", {BELOW_CAGE, SECOND_BOX}},
                                           Failure{"off the field",
                                                   {CAGE_WALL, {-1.75f, -1.0f}, {-3.2f, -1.0f}}}));

}  // namespace
