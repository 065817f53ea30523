#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level29/Level29.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level29;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 29;

float Distance(LevelHarness& harness, const char* a, const char* b) {
    return glm::length(harness.Get(a).GetTransform().Position() - harness.Get(b).GetTransform().Position());
}

TEST(Level29Rules, ABurstIsCreditedAtOnceUpToTheStepsRequired) {
    const struct {
        int credited;
        int64_t newSteps;
        int required;
        int expected;
    } cases[] = {
        {0, 15, 10, 10},  // a burst past the goal stops at it
        {0, 1, 10, 1},   {3, 4, 10, 7},           {9, 1, 10, 10},
        {9, 3, 10, 10},  {0, 5000000000, 10, 10},  // a device total beyond 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level29::CreditedSteps(c.credited, c.newSteps, c.required), c.expected)
            << c.credited << " + " << c.newSteps << " of " << c.required;
    }
}

class Level29Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level29Test, WalkingMovesTheBallAlongAndABurstPastTheGoalFinishesTheWay) {
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    const Level29& level = *harness.Get("Level29").GetComponent<Level29>();
    const float wholeWay = Distance(harness, "Ball", "Target");

    harness.Device().steps = 3;
    harness.RunFor(3.0);
    EXPECT_EQ(level.TargetStepIndex(), 3);
    EXPECT_NEAR(Distance(harness, "Ball", "Target"), wholeWay * 0.7f, 0.02f) << "three tenths of the way";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Two steps, and before the ball gets there a burst of fifteen: the ball turns to the target.
    harness.Device().steps = 5;
    harness.Frames(10);
    harness.Device().steps = 20;
    harness.Frames(1);
    EXPECT_EQ(level.TargetStepIndex(), 10) << "fifteen steps credit only the five left";
    EXPECT_TRUE(log.Contains("New steps detected: 15, Total: 20, Target Index: 5"));
    // The ball rolls in, shrinks and the ring lights up before the level closes.
    for (int frame = 0; frame < 600 && !harness.Get("EndCircle").ActiveSelf(); ++frame) {
        harness.Frames(1);
    }
    EXPECT_TRUE(harness.Get("EndCircle").ActiveSelf());
    EXPECT_LT(Distance(harness, "Ball", "Target"), 1e-4f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndTurkish, Level29Test, ::testing::Values("en", "tr"));

TEST(Level29Test, WithoutStepsFromTheDeviceTheBallStaysAndNothingFails) {
    CapturingLogSink log;
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = harness.Get("Ball").GetTransform().Position();
    // The ball is no drag handle, and a device that counts no steps leaves the way out to the skip.
    harness.Drag("Ball", harness.ScreenPointOf(harness.Get("Target")));
    EXPECT_EQ(harness.RunUntilFinished(5.0), std::nullopt);
    EXPECT_LT(glm::length(harness.Get("Ball").GetTransform().Position() - start), 1e-4f);
    EXPECT_FALSE(log.Contains("New steps detected"));
    EXPECT_FALSE(harness.Get("EndCircle").ActiveSelf());
}

}  // namespace
