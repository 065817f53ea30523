/*
 * Plays Level295 through a harness with simulated fingers and phone acceleration, and checks the
 * three outcomes of a shake: one ball held, both held, none held. Shake, Hold and LetGo drive the
 * input, and Solve chains them into the full solution, which two tests share. State is read from
 * the public ball and box data and from the active flags of scene objects. The waits are chosen
 * around the level's delays of one second for hiding a box and one second for the reset.
 */
#include "game/levels/201-300/Level295/Level295.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level295;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::UPRIGHT;

constexpr int LEVEL_ID = 295;
// Separate finger ids let a test hold both balls at the same time.
constexpr int64_t RED_FINGER = 1;
constexpr int64_t BLUE_FINGER = 2;

Level295& LevelOf() {
    return Plumwick::Testing::TheComponent<Level295>();
}

// The phone at rest long enough to settle the shake filter, then jerked side to side a few frames.
void Shake(LevelHarness& harness) {
    harness.Device().acceleration = UPRIGHT;
    harness.Frames(10);
    for (int i = 0; i < 4; ++i) {
        // The sideways value jumps between 3.5 and -3.5 from frame to frame, four frames in all,
        // while y stays at -1.
        harness.Device().acceleration = glm::vec3(i % 2 == 0 ? 3.5f : -3.5f, -1.0f, 0.0f);
        harness.Frames(1);
    }
    harness.Device().acceleration = UPRIGHT;
    harness.Frames(1);
}

float GravityOf(const Level295::BallData& ball) {
    // Reads 0 for a hanging ball and 1 after a shake has released it, which is the default of
    // _fallGravityScale.
    return ball.rigidbody2D->GravityScale();
}

void Hold(LevelHarness& harness, const std::string& ball, int64_t finger) {
    harness.Press(harness.ScreenPointOf(harness.Get(ball)), finger);
}

void LetGo(LevelHarness& harness, const std::string& ball, int64_t finger) {
    // The release point is taken from where the ball is now. That works for a held ball because it
    // has not moved since Hold.
    harness.Release(harness.ScreenPointOf(harness.Get(ball)), finger);
}

// Blue first while a finger holds red; once the blue box has gone, red falls into its own box.
void Solve(LevelHarness& harness) {
    Hold(harness, "RedBall", RED_FINGER);
    Shake(harness);
    EXPECT_FLOAT_EQ(GravityOf(LevelOf()._redBall), 0.0f) << "the held ball stays";
    EXPECT_FLOAT_EQ(GravityOf(LevelOf()._blueBall), 1.0f);
    harness.RunFor(1.5);
    EXPECT_TRUE(LevelOf()._blueBall.isDone);
    EXPECT_TRUE(LevelOf()._blueBox.isDone);
    // The box goes one second after its landing. Red has to wait for that, because the blue
    // trigger would burst it on the way down.
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.Get("BlueBox").ActiveSelf()) << "the box that took its ball is gone";
    LetGo(harness, "RedBall", RED_FINGER);
    // Letting go does not drop the ball; only another shake gives it gravity.
    Shake(harness);
    EXPECT_FLOAT_EQ(GravityOf(LevelOf()._redBall), 1.0f);
}

TEST(Level295Test, HoldingRedWhileShakingDropsBlueFirstAndBothBallsReachTheirBoxes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    Solve(harness);
    harness.RunFor(2.0);
    EXPECT_TRUE(LevelOf().IsLevelComplete());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().crack).size(), 2u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 2u);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf().explosion).empty());
    // Only more than zero is asked for, since one jerk over several frames may be reported more
    // than once.
    EXPECT_GT(Engine::Audio::Silent().PlaysOf(LevelOf().shake).size(), 0u);
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level295Test, AShakeWithBothBallsHeldDropsNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 blueStart = harness.Get("BlueBall").GetTransform().Position();
    Hold(harness, "RedBall", RED_FINGER);
    Hold(harness, "BlueBall", BLUE_FINGER);
    Engine::Audio::Silent().ClearRecord();
    Shake(harness);
    // The shake was noticed, so the balls stay up because they are held and not because the
    // detector missed it.
    EXPECT_GT(Engine::Audio::Silent().PlaysOf(LevelOf().shake).size(), 0u);
    harness.RunFor(1.0);
    EXPECT_FLOAT_EQ(GravityOf(LevelOf()._blueBall), 0.0f);
    EXPECT_FLOAT_EQ(GravityOf(LevelOf()._redBall), 0.0f);
    EXPECT_NEAR(harness.Get("BlueBall").GetTransform().Position().y, blueStart.y, 1e-3f);
}

TEST(Level295Test, TheRedBallInTheBlueBoxBurstsResetsAfterASecondAndTheLevelCanStillBeWon) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec3 redStart = harness.Get("RedBall").GetTransform().Position();
    Engine::Audio::Silent().ClearRecord();
    Shake(harness);
    // With nothing held both balls fall, and red enters the blue box. The 1.2 seconds cover the
    // fall but end before the one-second reset that follows the landing.
    harness.RunFor(1.2);
    EXPECT_TRUE(LevelOf().IsResetting());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf().explosion).size(), 1u);
    EXPECT_TRUE(harness.Get("RedBallBurst").ActiveSelf());
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsResetting());
    // Blue had landed correctly in the same shake, yet the restart takes that back as well.
    EXPECT_FALSE(LevelOf()._blueBox.isDone) << "the reset undid the blue landing too";
    EXPECT_TRUE(harness.Get("BlueBox").ActiveSelf());
    EXPECT_NEAR(harness.Get("RedBall").GetTransform().Position().y, redStart.y, 1e-3f);
    EXPECT_FALSE(harness.Get("RedBallBurst").ActiveSelf());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Runs the whole solution on the restored scene, which fails if the reset left a body,
    // collider or box switched off.
    Solve(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
