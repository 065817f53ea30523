
#include <gtest/gtest.h>

#include "engine/device/DeviceState.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level270/Level270.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace Plumwick::Testing {
namespace {

using Levels::Level270;
using Levels::LevelFinishStatus;

constexpr int LEVEL_ID = 270;
// dBFS: a shout near the phone (105 dB SPL) and a quiet room (45 dB).
constexpr float SHOUT = -15.0f;
constexpr float ROOM = -75.0f;
// Where a sliding box is when the shout has to come: the ball is in the air before the box reaches
// it and still there when the box has passed.
constexpr float FIRST_SHOUT_X = 0.75f;
constexpr float SECOND_SHOUT_X = -1.3f;

Level270& TheLevel() {
    return TheComponent<Level270>();
}

float X(LevelHarness& harness, const char* name) {
    return harness.Get(name).GetTransform().Position().x;
}

void Shout(LevelHarness& harness) {
    harness.Device().microphoneDbfs = SHOUT;
    harness.Frames(3);
    harness.Device().microphoneDbfs = ROOM;
}

LevelHarness::Options QuietRoom() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) { device.microphoneDbfs = ROOM; };
    return options;
}

// The harness lets the level settle for a few seconds, long enough for the first box to reach the
// quiet ball: the run that counts starts with the boxes back in place.
void AwaitFreshRun(LevelHarness& harness) {
    ASSERT_TRUE(harness.FramesUntil(
        [&] { return !TheLevel().IsLevelFailed() && X(harness, "RightCloseBox") > FIRST_SHOUT_X + 0.3f; }));
}

// One shout as each sliding box comes close carries the ball over both.
void JumpBothBoxes(LevelHarness& harness) {
    ASSERT_TRUE(harness.FramesUntil([&] { return X(harness, "RightCloseBox") <= FIRST_SHOUT_X; }));
    Shout(harness);
    ASSERT_TRUE(harness.FramesUntil([&] { return X(harness, "LeftFarBox") >= SECOND_SHOUT_X; }));
    ASSERT_FALSE(TheLevel().IsLevelFailed()) << "the first box passed under the ball";
    Shout(harness);
}

// Both boxes pass under the jumping ball and burst against their partners: won.
TEST(Level270, ALoudSoundAsEachBoxComesLiftsTheBallOverBothAndWins) {
    LevelHarness harness(QuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    AwaitFreshRun(harness);
    JumpBothBoxes(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// In a quiet room the first box runs into the ball: it bursts, comes back with the boxes, and the
// whole run starts again from its wait.
TEST(Level270, AQuietMicrophoneLetsTheBoxHitTheBallAndTheLevelStartsOver) {
    LevelHarness harness(QuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    AwaitFreshRun(harness);
    const float boxStartX = X(harness, "RightCloseBox");
    ASSERT_TRUE(harness.FramesUntil([] { return TheLevel().IsLevelFailed(); }));
    EXPECT_LT(TheLevel()._ballRenderer->GetColor().a, 0.01f) << "the ball burst";
    Shout(harness);
    EXPECT_TRUE(TheLevel().IsBallGrounded()) << "no jump while it is burst";

    harness.RunFor(Level270::RESET_AFTER_SECONDS + Level270::FADE_IN_SECONDS + 0.1);
    EXPECT_FALSE(TheLevel().IsLevelFailed());
    EXPECT_NEAR(TheLevel()._ballRenderer->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(X(harness, "RightCloseBox"), boxStartX, 1e-3f);
    harness.RunFor(Level270::START_WAIT_SECONDS - 0.3);
    EXPECT_NEAR(X(harness, "RightCloseBox"), boxStartX, 1e-3f) << "the run waits again first";

    JumpBothBoxes(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

struct Loudness {
    float dbfs;
    bool jumps;
};

class Level270Loudness : public ::testing::TestWithParam<Loudness> {};

// The threshold is 100 dB of sound pressure, -20 dBFS: at it the ball jumps, just under it not.
TEST_P(Level270Loudness, TheBallJumpsFromTheThresholdOn) {
    LevelHarness harness(QuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    AwaitFreshRun(harness);
    harness.Device().microphoneDbfs = GetParam().dbfs;
    harness.Frames(2);
    EXPECT_EQ(!TheLevel().IsBallGrounded(), GetParam().jumps);
}

INSTANTIATE_TEST_SUITE_P(Level270, Level270Loudness,
                         ::testing::Values(Loudness{100.0f - MicLevelReader::FULL_SCALE_SPL, true},
                                           Loudness{-20.5f, false}, Loudness{-10.0f, true}));

}  // namespace
}  // namespace Plumwick::Testing
