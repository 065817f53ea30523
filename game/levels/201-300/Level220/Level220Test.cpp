/*
 * Plays the level through the harness with a set device tilt, once held flat to a win and once
 * rolled off the bar and recovered. The fill is already running when a test gets control, so the
 * tests wait on the level's own fill time instead of counting from zero. Sounds, haptics and the
 * mask's width are then compared with that state.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/201-300/Level220/Level220.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level220;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::HeldAt;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 220;
// A unit vector, as 0.36 + 0.64 = 1: gravity at normal strength with 0.6 of it pulling sideways.
const glm::vec3 HARD_RIGHT{0.6f, 0.0f, -0.8f};

glm::vec3 BallAt(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position();
}

// Local scale is the measure that _maxScale is given in, so the two compare directly.
float MaskWidth(LevelHarness& harness) {
    return harness.Get("BarFillMask").GetTransform().LocalScale().x;
}

// Runs frames until the bar has filled for `seconds` (the fill starts with the scene, before the
// harness hands over).
void RunUntilFilledFor(LevelHarness& harness, float seconds) {
    // Gives up silently after 900 frames, 15 seconds at 60 a second, so callers have to check the
    // state they wanted. The completed check ends the wait at a win, when the fill time may stop
    // short of the target.
    const Level220& level = TheComponent<Level220>();
    for (int frame = 0; frame < 60 * 15 && level.CurrentFillTime() < seconds && !level.IsCompleted();
         ++frame) {
        harness.Frames(1);
    }
}

TEST(Level220Test, HoldingTheBallOnTheBarForTheWholeFillWins) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level220& level = TheComponent<Level220>();
    // Some filling has happened before this point, so the time is bounded and not expected to be
    // zero.
    ASSERT_LT(level.CurrentFillTime(), 5.0f);
    harness.RunFor(1.5);
    // One loop of ticks only: a loop started twice would tick twice as often.
    const size_t ticks = haptics.PresetCount(Engine::HapticPreset::LightImpact);
    // 1.5 s at one tick per 0.15 s makes 10. The loop was already running when counting began, so
    // one tick either way is allowed; two loops would give about 20.
    EXPECT_GE(ticks, 9u);
    EXPECT_LE(ticks, 11u);
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying("220_Load_Bar_Fill"));
    RunUntilFilledFor(harness, 5.0f);
    // One frame widens the mask by about 3.6 / 600 = 0.006, so the tolerance easily covers
    // stopping a frame late.
    EXPECT_NEAR(MaskWidth(harness), 0.5f * level._maxScale.x, 0.05f) << "half full after half the time";
    RunUntilFilledFor(harness, 10.0f);
    ASSERT_TRUE(level.IsCompleted());
    // Exact, unlike the check at half time: the last step has to land on the full scale and not
    // run past it.
    EXPECT_FLOAT_EQ(MaskWidth(harness), level._maxScale.x);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("220_Load_Bar_Fill"));
    EXPECT_FALSE(level.IsHapticLoopRunning());
    // The bar's 1 s pause and 0.7 s turn, then the win's 2 s.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf("10_Shake").empty());
    // No fall happened in this run, so this one whoosh belongs to the win, although the level
    // keeps its name in resetSFX.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("57_Move_Whoosh_2").size(), 1u);
}

TEST(Level220Test, AFallJustBeforeTheBarIsFullEmptiesItAndTheFillStartsAgain) {
    LevelHarness harness(HeldAt(FLAT, LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level220& level = TheComponent<Level220>();
    const glm::vec3 start = BallAt(harness);
    // Seven of ten seconds leaves three for the ball to roll off, the same three the loop below
    // allows. A slower roll would fill the bar, which the completed check after the loop catches.
    RunUntilFilledFor(harness, 7.0f);
    ASSERT_FALSE(level.IsCompleted());
    harness.Device().acceleration = HARD_RIGHT;
    for (int frame = 0; frame < 60 * 3 && level.IsPlayable(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_FALSE(level.IsPlayable()) << "the ball rolled off the bar";
    EXPECT_FALSE(level.IsCompleted());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("10_Shake").size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying("220_Load_Bar_Fill"));
    // The fall stops the timer but does not clear it; emptying comes later, with the reset.
    const float frozen = level.CurrentFillTime();
    // Level again before the ball returns, or it would roll straight off once more.
    harness.Device().acceleration = FLAT;
    // Shorter than the 0.5 s wait before the reset, so the time from the fall must still stand.
    harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(level.CurrentFillTime(), frozen) << "the fill waits while the ball is away";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("10_Shake").size(), 1u) << "further contacts are ignored";
    harness.RunFor(1.0);
    ASSERT_TRUE(level.IsPlayable());
    // 1.3 s have passed since the fall, so a fill below 0.3 s means it resumed about a second
    // after the fall or later.
    EXPECT_LT(level.CurrentFillTime(), 0.3f) << "emptied, filling again";
    EXPECT_NEAR(glm::length(BallAt(harness) - start), 0.0f, 0.05f);
    EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying("220_Load_Bar_Fill"));
    EXPECT_TRUE(level.IsHapticLoopRunning());
    EXPECT_LT(MaskWidth(harness), 0.1f * level._maxScale.x);
    // With less than 0.3 s filled before, this reaches at most about 9.3 of 10 s. Had the old
    // seven seconds been kept, the level would be won by now.
    harness.RunFor(9.0);
    EXPECT_FALSE(level.IsCompleted()) << "the fill runs its whole time again";
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
