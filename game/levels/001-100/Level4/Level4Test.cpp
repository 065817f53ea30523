/*
 * Plays the level with set accelerations in place of a real phone. One test, run in English and
 * German, rolls the ball into the box and checks the filling, the trail, the second text and the
 * win; the other rolls it off the edge and checks that it begins again. In both, the enabled flag
 * of GyroBasedMovement tells whether the bounce-in is still running.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level4/Level4.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"

namespace {

using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 4;
// Must stay the name the scene passes to Wire, as plays are looked up by it.
constexpr const char* HIT_SFX = "14_Ball_Bounce";
// A phone lying flat pushes nothing; tilted 37 degrees to one side it rolls the ball that way.
const glm::vec3 TILTED_LEFT{-0.6f, 0.0f, -0.8f};
const glm::vec3 TILTED_RIGHT{0.6f, 0.0f, -0.8f};

class Level4Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level4Test, TiltingLeftRollsTheBallIntoTheBoxWhichFillsUp) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& ball = harness.Get("Ball");
    auto* movement = ball.GetComponent<GyroBasedMovement>();
    ASSERT_NE(movement, nullptr);

    EXPECT_TRUE(movement->Enabled()) << "the bounce-in is over once the level has settled";
    const float restingX = ball.GetTransform().Position().x;
    harness.Device().acceleration = FLAT;
    harness.RunFor(0.5);
    EXPECT_NEAR(ball.GetTransform().Position().x, restingX, 0.05f) << "a flat phone leaves it lying";

    harness.Device().acceleration = TILTED_LEFT;

    const Engine::SceneObject& box = harness.Get("Box");
    auto* filling = harness.Get("Filling").GetComponent<Engine::SpriteRenderer>();
    ASSERT_NE(filling, nullptr);
    EXPECT_FLOAT_EQ(filling->Size().y, 0.0f);
    // Waits until the ball is no more than 0.5 above the box's position, for at most 120 * 0.05 =
    // 6 s; the assertion after it tells a drop into the box from a ball that is somewhere else.
    for (int i = 0; i < 120 && ball.GetTransform().Position().y > box.GetTransform().Position().y + 0.5f;
         ++i) {
        harness.RunFor(0.05);
    }
    ASSERT_LT(ball.GetTransform().Position().x, -1.2f) << "the ball dropped into the box";
    // Enough for the 0.2 s delay and about half of the 2 s growth. OutBack rises fast at first, so
    // the height has passed 4 of 6 by then, and the text change at 0.5 s is over too.
    harness.RunFor(1.2);
    EXPECT_GT(filling->Size().y, 4.0f) << "the box fills up";
    const auto* trail = ball.GetComponent<Plumwick::Tools::TraceMaker>();
    ASSERT_NE(trail, nullptr);
    EXPECT_FALSE(trail->Enabled()) << "the trail stops in the box";
    const auto* question = harness.Get("QuestionText").GetComponent<LevelText>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->ShowingTextIndex(), 1) << "the question gives way to its second text";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, Level4Test, ::testing::Values("en", "de"));

TEST(Level4Test, ABallRolledOffTheEdgeStartsAgainWithItsBounceIn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& ball = harness.Get("Ball");
    auto* movement = ball.GetComponent<GyroBasedMovement>();
    ASSERT_NE(movement, nullptr);
    auto* level = Engine::FindObjectOfType<Plumwick::Levels::Level4>();
    ASSERT_NE(level, nullptr);
    const glm::vec3 start = level->BallStartPoint();

    harness.Device().acceleration = TILTED_RIGHT;
    ASSERT_TRUE(movement->Enabled());
    float lowest = start.y;
    // One frame at a time, so that the restart is caught as it happens. The lowest height is kept
    // because the ball is already back at the start when the loop ends.
    for (int i = 0; i < 200 && movement->Enabled(); ++i) {
        harness.Frames(1);
        lowest = std::min(lowest, ball.GetTransform().Position().y);
    }
    ASSERT_FALSE(movement->Enabled()) << "the fall restarted the bounce-in";
    EXPECT_LT(lowest, -5.0f) << "it fell out of sight first";
    EXPECT_NEAR(ball.GetTransform().Position().x, start.x, 0.05f);
    EXPECT_NEAR(ball.GetTransform().Position().y, start.y, 0.1f);

    // A full 1.2 s of free bouncing again before the tilt counts; every bounce is heard.
    harness.Device().acceleration = FLAT;
    // Earlier landings count as plays too, so the increase is what matters.
    const size_t hitsBefore = Engine::Audio::Silent().PlaysOf(HIT_SFX).size();
    harness.RunFor(1.0);
    EXPECT_FALSE(movement->Enabled());
    EXPECT_GE(Engine::Audio::Silent().PlaysOf(HIT_SFX).size(), hitsBefore + 1)
        << "its landing is heard though the tilt is off";
    // Together 1.0 + 0.3 = 1.3 s, just past the 1.2 s in which the tilt is off.
    harness.RunFor(0.3);
    EXPECT_TRUE(movement->Enabled());
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt) << "falling off wins nothing";
}

}  // namespace
