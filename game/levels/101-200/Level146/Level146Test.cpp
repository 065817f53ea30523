/*
 * Tests the turn counting of Level 146 on two levels. The table of drags feeds angles straight to
 * a bare Ball and checks its count, travel and angle. The two scene tests drag the real handles
 * through the harness, one to a win and one to a failure and reset. TurnBy makes those drags,
 * starting from wherever the handle rests, so calls on the same side build on one another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level146/Level146.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level146;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 146;
// Has to match the name under which the scene registers the sound, since the recorded plays are
// looked up by it.
constexpr const char* DROP_SFX = "146_Drop";

// Finger angles (degrees, as atan2 gives them) fed one drag frame at a time to a fresh ball, which
// starts at the top (90).
struct TurnCase {
    // The travel and the ball's angle are those after the last finger angle. A counted turn sets
    // them to 0 and 90.
    const char* name;
    std::vector<float> fingerDegrees;
    int turns;
    float travelledDegrees;
    float ballDegrees;
};

class Level146Turns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(Level146Turns, CountsFullTurnsOfTheShortWayStepsEitherWay) {
    const TurnCase& c = GetParam();
    Level146::Ball ball;
    // The ball has no root, which Initialize allows; it still starts at the top with nothing
    // travelled.
    ball.Initialize();
    for (const float degrees : c.fingerDegrees) {
        ball.FollowAngle(glm::radians(degrees));
    }
    EXPECT_EQ(ball.completedTurns, c.turns);
    // The tolerance covers the rounding between degrees and radians.
    EXPECT_NEAR(glm::degrees(ball.signedAngleTraveled), c.travelledDegrees, 1e-3f);
    EXPECT_NEAR(glm::degrees(ball.currentAngle), c.ballDegrees, 1e-3f);
}

// Steps are measured from the last angle, starting at 90. Forward and back gives 90 + 90 - 90 - 90
// = 0. In the case with a turn each way, the first turn ends with the ball at the top; then 0,
// -90, 180, 100 and 60 add up to -390, which counts the second turn.
INSTANTIATE_TEST_SUITE_P(
    Drags, Level146Turns,
    ::testing::Values(
        TurnCase{"HalfTurnForwardAndBack", {180.0f, -90.0f, 180.0f, 90.0f}, 0, 0.0f, 90.0f},
        TurnCase{"HalfTurnBackAndForward", {0.0f, -90.0f, 0.0f, 90.0f}, 0, 0.0f, 90.0f},
        TurnCase{"AlmostATurn", {180.0f, -90.0f, 0.0f, 80.0f}, 0, 350.0f, 80.0f},
        // The turn is counted past the top; the ball goes back to the top wherever the finger is.
        TurnCase{"ATurnCounterClockwise", {180.0f, -90.0f, 0.0f, 80.0f, 100.0f}, 1, 0.0f, 90.0f},
        TurnCase{"ATurnClockwise", {0.0f, -90.0f, 180.0f, 100.0f, 60.0f}, 1, 0.0f, 90.0f},
        TurnCase{"TheFingerGoesOnFromTheTopAfterATurn",
                 {180.0f, -90.0f, 0.0f, 80.0f, 100.0f, 120.0f},
                 1,
                 30.0f,
                 120.0f},
        TurnCase{"TwoTurnsInOneSweep",
                 {180.0f, -90.0f, 0.0f, 80.0f, 100.0f, 180.0f, -90.0f, 0.0f, 80.0f, 100.0f},
                 2,
                 0.0f,
                 90.0f},
        TurnCase{"ATurnEachWayCountsTwo",
                 {180.0f, -90.0f, 0.0f, 80.0f, 100.0f, 0.0f, -90.0f, 180.0f, 100.0f, 60.0f},
                 2,
                 0.0f,
                 90.0f},
        // A jump of 200 degrees counter-clockwise between two frames is 160 clockwise.
        TurnCase{"AJumpPastAHalfTurnCountsTheShortWay", {-70.0f}, 0, -160.0f, -70.0f},
        TurnCase{"AJumpOf190DegreesClockwiseIs170Forward", {-100.0f}, 0, 170.0f, -100.0f},
        TurnCase{"AnExactHalfTurnCountsForward", {-90.0f}, 0, 180.0f, -90.0f}),
    [](const auto& info) { return std::string(info.param.name); });

Level146& LevelOf() {
    return Plumwick::Testing::TheComponent<Level146>();
}

// Any name other than Left or Middle gives the right ball.
Level146::Ball& BallNamed(const std::string& side) {
    Level146& level = LevelOf();
    return side == "Left" ? level.leftBall : side == "Middle" ? level.middleBall : level.rightBall;
}

glm::vec3 Center(LevelHarness& harness, const std::string& side) {
    return harness.Get(side + "OrbitCenter").GetTransform().Position();
}

// Angle of the side's ball round its centre, degrees.
float BallDegrees(LevelHarness& harness, const std::string& side) {
    const glm::vec3 d = harness.Get(side + "Ball").GetTransform().Position() - Center(harness, side);
    return glm::degrees(std::atan2(d.y, d.x));
}

// One drag from the side's handle (resting on its ball) round the orbit by `degrees`
// (counter-clockwise when positive), in legs of about `worldStep` a frame; then `settle` seconds for
// the handle to slide back onto the ball.
void TurnBy(LevelHarness& harness, const std::string& side, float degrees, float worldStep = 0.1f,
            double settle = 0.6) {
    const glm::vec3 center = Center(harness, side);
    const float radius = LevelOf().orbitRadius;
    // The handle's own angle is the start of the path, so the first point lies at the handle's
    // angle and does not swing the ball.
    const glm::vec3 handle = harness.Get(side + "Handle").GetTransform().Position() - center;
    const float from = glm::degrees(std::atan2(handle.y, handle.x));
    // Points on the path are at most 15 degrees apart, far below the half turn at which a step
    // would be read the other way round: 740 degrees gives 50 steps of 14.8. The angle must not be
    // zero, because the step count is a divisor below.
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 15.0f));
    std::vector<glm::vec3> path;
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::radians(from + degrees * static_cast<float>(i) / static_cast<float>(steps));
        path.push_back(center + radius * glm::vec3(std::cos(a), std::sin(a), 0.0f));
    }
    // Straight legs between points on the circle stay close to the orbit, and the level uses only
    // their direction from the centre.
    harness.DragThrough(path, worldStep);
    harness.RunFor(settle);
}

TEST(Level146Test, EachBallTurnedExactlyItsNumberOfTimesWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.3);
    ASSERT_EQ(LevelOf().leftBall.targetTurns, 2);
    ASSERT_EQ(LevelOf().middleBall.targetTurns, 1);
    ASSERT_EQ(LevelOf().rightBall.targetTurns, 3);

    // Two turns clockwise in one drag.
    TurnBy(harness, "Left", -740.0f);
    EXPECT_EQ(LevelOf().leftBall.completedTurns, 2);
    EXPECT_TRUE(LevelOf().leftBall.isCompleted);
    // One turn in three drags: the travelled angle stays from one drag to the next.
    TurnBy(harness, "Middle", 150.0f);
    // Two drags make 300 degrees, which is short of a turn, and the ball stands at 90 + 300, that
    // is 30 degrees. The third drag of 80 brings the total to 380 and completes it.
    TurnBy(harness, "Middle", 150.0f);
    EXPECT_EQ(LevelOf().middleBall.completedTurns, 0);
    EXPECT_NEAR(glm::degrees(LevelOf().middleBall.signedAngleTraveled), 300.0f, 2.0f);
    EXPECT_NEAR(BallDegrees(harness, "Middle"), 30.0f, 2.0f) << "the ball follows the finger's angle";
    TurnBy(harness, "Middle", 80.0f);
    EXPECT_EQ(LevelOf().middleBall.completedTurns, 1);
    // Two of the three balls are done, which must not be enough to win.
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 3u) << "one a turn";

    // The third turn completes the last ball and wins in the middle of the drag; the remaining 20
    // degrees fall on a level that is already over.
    TurnBy(harness, "Right", 3.0f * 360.0f + 20.0f);
    EXPECT_EQ(LevelOf().rightBall.completedTurns, 3);
    EXPECT_TRUE(LevelOf().IsOver());
    // Drags after the win are ignored.
    const float middleAngle = LevelOf().middleBall.currentAngle;
    TurnBy(harness, "Middle", 200.0f, 0.1f, 0.1);
    // Compared exactly, because an ignored drag must not write the angle at all.
    EXPECT_EQ(LevelOf().middleBall.currentAngle, middleAngle);
    EXPECT_EQ(LevelOf().middleBall.completedTurns, 1);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level146Test, ATurnTooManyDropsAndFadesEveryBallAndTheResetStartsAllCountsAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.3);
    const std::vector<std::string> sides = {"Left", "Middle", "Right"};
    // Local positions, because the reset writes local ones.
    std::vector<glm::vec3> starts;
    for (const std::string& side : sides) {
        starts.push_back(harness.Get(side + "Ball").GetTransform().LocalPosition());
    }
    // Leaves the left ball with one counted turn and some travel, so the checks after the reset
    // show that the balls which did not cause the failure are cleared too.
    TurnBy(harness, "Left", 380.0f);
    ASSERT_EQ(LevelOf().leftBall.completedTurns, 1);

    // The middle ball needs one turn; the second in the same drag fails.
    TurnBy(harness, "Middle", 730.0f);
    EXPECT_TRUE(LevelOf().IsFailing());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(DROP_SFX).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    // The failure cancels the drag itself, without waiting for the finger to lift.
    EXPECT_FALSE(harness.Get("MiddleHandle").GetComponent<Plumwick::Tools::Dragger>()->IsDragging());

    // A quick turn while the balls fall counts nothing.
    TurnBy(harness, "Right", 400.0f, 0.3f, 0.0);
    EXPECT_EQ(LevelOf().rightBall.completedTurns, 0);

    harness.RunFor(0.2);
    for (const std::string& side : sides) {
        SCOPED_TRACE(side);
        const Engine::SceneObject& ball = harness.Get(side + "Ball");
        // A ball that falls 10 from the top of its orbit, 0.675 above the centre, ends 9.325 below
        // it. The limit of 9 is therefore passed only near the end of the fall.
        EXPECT_LT(ball.GetTransform().Position().y, Center(harness, side).y - 9.0f) << "fallen";
        EXPECT_LT(ball.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.02f) << "faded";
        const auto* trace = ball.GetComponent<Plumwick::Tools::TraceMaker>();
        EXPECT_TRUE(trace->Enabled());
        EXPECT_FALSE(trace->traces.empty()) << "trailing as it fell";
    }
    EXPECT_TRUE(LevelOf().IsFailing()) << "two seconds from the failure to the reset";

    // Takes the level past the end of the two seconds and so past the reset.
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsFailing());
    // Time for the balls to fade back in.
    harness.RunFor(LevelOf().resetFadeInDuration);
    for (size_t i = 0; i < sides.size(); ++i) {
        SCOPED_TRACE(sides[i]);
        const Level146::Ball& ball = BallNamed(sides[i]);
        EXPECT_EQ(ball.completedTurns, 0);
        EXPECT_FALSE(ball.isCompleted);
        EXPECT_EQ(ball.signedAngleTraveled, 0.0f);
        const Engine::SceneObject& object = harness.Get(sides[i] + "Ball");
        EXPECT_LT(glm::length(object.GetTransform().LocalPosition() - starts[i]), 1e-4f) << "back at the top";
        EXPECT_LT(glm::length(harness.Get(sides[i] + "Handle").GetTransform().LocalPosition() - starts[i]),
                  1e-4f);
        // The alpha must reach exactly 1, so the fade-in has to have ended by now.
        EXPECT_EQ(object.GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
        EXPECT_FALSE(object.GetComponent<Plumwick::Tools::TraceMaker>()->Enabled());
    }
    // And the balls turn again from nothing.
    TurnBy(harness, "Middle", 380.0f);
    // The target of the middle ball is one turn. If the two turns from before had been kept, this
    // one would bring a second failure.
    EXPECT_EQ(LevelOf().middleBall.completedTurns, 1);
    EXPECT_FALSE(LevelOf().IsFailing());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
