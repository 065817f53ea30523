#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level181/Level181.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level181;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using State = Level181::BallState;

constexpr int LEVEL_ID = 181;
constexpr const char* DING_SFX = "181_Ding_Reverb";
constexpr const char* DONG_SFX = "181_Dong_Reverb";
constexpr const char* WRONG_SFX = "181_Wrong_Shake";
// Past the rise, short of the active time.
constexpr double RISEN = 0.8;
// Past the active time of a tap.
constexpr double GREEN_AGAIN = 3.1;

Level181& LevelOf() {
    return Plumwick::Testing::TheComponent<Level181>();
}

float BallY(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position().y;
}

size_t Plays(const char* sound) {
    return Engine::Audio::Silent().PlaysOf(sound).size();
}

// A green tap: red at once, one step higher once the rise is done, green again after the timer.
void RiseOneStep(LevelHarness& harness) {
    const float from = BallY(harness);
    harness.Tap("Ball");
    ASSERT_EQ(LevelOf().State(), State::ActiveRed);
    harness.RunFor(RISEN);
    if (LevelOf().State() == State::Won) {
        return;
    }
    EXPECT_NEAR(BallY(harness), from + LevelOf().riseDistance, 1e-4f) << "from its height now, not the start";
    harness.RunFor(GREEN_AGAIN - RISEN);
    EXPECT_EQ(LevelOf().State(), State::IdleGreen);
    EXPECT_NEAR(BallY(harness), from + LevelOf().riseDistance, 1e-4f) << "green again where it rose to";
}

TEST(Level181Test, TapsThatWaitForGreenRaiseTheBallToTheLineAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float lineBottom = harness.Get("Line").GetTransform().Position().y -
                             harness.Get("Line").GetTransform().LocalScale().y / 2.0f;
    int taps = 0;
    while (LevelOf().State() != State::Won && taps < 10) {
        RiseOneStep(harness);
        ++taps;
    }
    EXPECT_EQ(taps, 4);
    EXPECT_EQ(Plays(DING_SFX), 4u);
    EXPECT_EQ(Plays(DONG_SFX), 3u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    // The win stops the last rise where the ball touched the line.
    const float ballTop = BallY(harness) + harness.Get("Ball").GetTransform().LocalScale().y / 2.0f;
    EXPECT_LT(ballTop - lineBottom, 0.3f);
    EXPECT_GE(ballTop, lineBottom - 1e-3f);
    const float stopped = BallY(harness);
    harness.RunFor(0.5);
    EXPECT_FLOAT_EQ(BallY(harness), stopped);
    EXPECT_EQ(harness.Get("Line").GetComponent<Engine::SpriteRenderer>()->GetColor(),
              LevelOf().winGreenColor);
    EXPECT_FALSE(LevelOf().ballToucher->isActive);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// A tap on the red ball breaks it after any number of good steps, and the level starts over.
class Level181RedTap : public ::testing::TestWithParam<int> {};

TEST_P(Level181RedTap, BreaksTheBallAndPutsItBackAtTheStart) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec3 start = harness.Get("Ball").GetTransform().Position();
    for (int i = 0; i < GetParam(); ++i) {
        RiseOneStep(harness);
    }
    ASSERT_EQ(LevelOf().State(), State::IdleGreen);
    harness.Tap("Ball");
    harness.RunFor(RISEN);
    harness.Tap("Ball");
    EXPECT_EQ(LevelOf().State(), State::Failing);
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_FALSE(LevelOf().ballToucher->isActive) << "taps during the failure are ignored";
    harness.RunFor(0.3);
    EXPECT_EQ(LevelOf().State(), State::IdleGreen);
    EXPECT_TRUE(LevelOf().ballToucher->isActive);
    EXPECT_NEAR(BallY(harness), start.y, 1e-4f);
    EXPECT_EQ(harness.Get("Line").GetComponent<Engine::SpriteRenderer>()->GetColor(), LevelOf().greenColor);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

// No steps, and the last step before the line (the next green tap would reach it).
INSTANTIATE_TEST_SUITE_P(AfterSteps, Level181RedTap, ::testing::Values(0, 2));

TEST(Level181Test, ATimerOfABrokenBallDoesNotEndTheNextActiveState) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Tap("Ball");
    harness.RunFor(1.0);
    harness.Tap("Ball");
    harness.RunFor(0.5);
    ASSERT_EQ(LevelOf().State(), State::IdleGreen);
    harness.Tap("Ball");
    // The broken ball's timer would have run out here.
    harness.RunFor(2.0);
    EXPECT_EQ(LevelOf().State(), State::ActiveRed);
    EXPECT_EQ(Plays(DONG_SFX), 0u);
    harness.RunFor(1.2);
    EXPECT_EQ(LevelOf().State(), State::IdleGreen);
}

}  // namespace
