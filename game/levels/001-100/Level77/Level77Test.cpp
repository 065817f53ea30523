/*
 * Plays the level through a simulated phone, setting its acceleration to tilt it and dragging on
 * its screen. One test drags a decoy, rolls the ball right into the box and checks that the
 * draggers lock and the level succeeds, in two languages. The other rolls the ball off the left
 * edge and follows the movement component as it goes off for the bounce-in and on again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level77/Level77.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::Level77;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 77;
// Both tilts have length 1 (0.36 + 0.64 = 1), so left and right pull equally hard.
const glm::vec3 TILTED_RIGHT{0.6f, 0.0f, -0.8f};
const glm::vec3 TILTED_LEFT{-0.6f, 0.0f, -0.8f};

class Level77Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level77Test, TiltingRightRollsTheBallIntoTheBoxAndLocksTheDraggables) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    auto* level = harness.Get("Level77").GetComponent<Level77>();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->draggers.size(), 2u);
    for (const auto& dragger : level->draggers) {
        EXPECT_TRUE(dragger->isActive);
    }
    Engine::SceneObject& ball = harness.Get("Ball");
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.3);

    // A decoy follows the finger but does nothing for the ball.
    const glm::vec3 decoyStart = harness.Get("DecoyOrange").GetTransform().Position();
    const glm::vec2 decoyAt = harness.ScreenPointOf(harness.Get("DecoyOrange"));
    harness.Drag(decoyAt, decoyAt + glm::vec2(0.0f, 40.0f), 6);
    EXPECT_GT(glm::length(harness.Get("DecoyOrange").GetTransform().Position() - decoyStart), 0.05f);

    harness.Device().acceleration = TILTED_RIGHT;
    const Engine::SceneObject& box = harness.Get("Box");
    // Waits at most 120 * 0.05 = 6 s for the ball to come within 0.5 above the box's position; the
    // cap keeps a ball that never drops from hanging the test.
    for (int i = 0; i < 120 && ball.GetTransform().Position().y > box.GetTransform().Position().y + 0.5f;
         ++i) {
        harness.RunFor(0.05);
    }
    ASSERT_GT(ball.GetTransform().Position().x, 1.2f) << "the ball dropped into the box";
    // Leaves the level two frames to notice the ball before the lock is checked.
    harness.Frames(2);
    for (const auto& dragger : level->draggers) {
        EXPECT_FALSE(dragger->isActive) << "the draggables lock at the win";
    }
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndKorean, Level77Test, ::testing::Values("en", "ko"));

TEST(Level77Test, TiltingOffTheLeftEdgeBringsTheBallBackWithABounceIn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& ball = harness.Get("Ball");
    auto* movement = ball.GetComponent<GyroBasedMovement>();
    ASSERT_NE(movement, nullptr);
    const glm::vec3 start = harness.Get("Level77").GetComponent<Level77>()->BallStartPoint();
    ASSERT_TRUE(movement->Enabled());

    harness.Device().acceleration = TILTED_LEFT;
    // A disabled movement component is the sign that the bounce-in has begun. Checking after each
    // frame lets the times below count from close to that moment.
    for (int i = 0; i < 240 && movement->Enabled(); ++i) {
        harness.Frames(1);
    }
    ASSERT_FALSE(movement->Enabled()) << "the fall restarted the bounce-in";
    EXPECT_NEAR(ball.GetTransform().Position().x, start.x, 0.05f);
    harness.RunFor(1.0);
    EXPECT_FALSE(movement->Enabled()) << "no tilting during the 1.2 s bounce";
    // 1.0 + 0.3 = 1.3 s is just past the 1.2 s bounce, so tilting must work again.
    harness.RunFor(0.3);
    EXPECT_TRUE(movement->Enabled());
    harness.Device().acceleration = FLAT;
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
