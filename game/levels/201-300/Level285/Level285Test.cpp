/*
 * Plays level 285 with a simulated accelerometer and checks how shaking grows a circle until the
 * level is won. The first two tests open the level in a harness, set the device's acceleration,
 * let time run and then read the level component, the circle's scale, the question colour and the
 * silent audio backend. The last two call the level's static rules directly with tables of
 * boundary values. The timings rest on growth of 0.25 start sizes a second, so going from 1 to 3
 * takes 8 seconds of shaking.
 */
#include "game/levels/201-300/Level285/Level285.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIText.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level285;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::FLAT;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 285;
// 4 g²: a firm shake.
const glm::vec3 SHAKEN{1.6f, 1.2f, -0.2f};

Level285& LevelOf() {
    return Plumwick::Testing::TheComponent<Level285>();
}

float CircleScale(LevelHarness& harness) {
    return harness.Get("Circle").GetTransform().LocalScale().x;
}

Engine::Color QuestionColor() {
    return LevelOf()._questionText.Get()->GetColor();
}

// The acceleration stays set after this returns, so a plain RunFor that follows keeps shaking
// until Rest puts the phone flat again.
void Shake(LevelHarness& harness, double seconds) {
    harness.Device().acceleration = SHAKEN;
    harness.RunFor(seconds);
}

void Rest(LevelHarness& harness, double seconds) {
    harness.Device().acceleration = FLAT;
    harness.RunFor(seconds);
}

// A lost run is counted through its stop sound. The winning test expects zero, so reaching full
// size must not play it.
size_t LossSounds() {
    return Engine::Audio::Silent().PlaysOf(LevelOf()._growStopSFX).size();
}

TEST(Level285Test, ShakingGrowsTheCircleTurnsTheQuestionWhiteAndWinsAtThreeTimes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const float startScale = CircleScale(harness);
    const Engine::Color startColor = QuestionColor();
    Rest(harness, 1.0);
    EXPECT_EQ(CircleScale(harness), startScale) << "a phone at rest grows nothing";

    Shake(harness, 2.0);
    EXPECT_NEAR(LevelOf().CurrentScaleMultiplier(), 1.5f, 0.02f) << "a quarter of the start size a second";
    EXPECT_NEAR(CircleScale(harness), startScale * LevelOf().CurrentScaleMultiplier(), 1e-4f);
    EXPECT_TRUE(LevelOf().IsGrowSoundPlaying());
    EXPECT_FALSE(Engine::Audio::Silent().PlaysOf(LevelOf()._growLoopSFX).empty());
    EXPECT_FALSE(LevelOf().IsTextWhite());
    EXPECT_EQ(QuestionColor(), startColor);

    // Total shaking is now 4.1 s, giving 1 + 4.1 * 0.25 = 2.025, just past the midpoint of 2
    // between sizes 1 and 3.
    Shake(harness, 2.1);
    EXPECT_TRUE(LevelOf().IsTextWhite()) << "half way";
    // The phone is still shaking here. The wait gives the question time to finish turning white,
    // and the size only reaches about 2.175.
    harness.RunFor(0.6);
    EXPECT_EQ(QuestionColor(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // This makes 8.2 s of shaking, which would give 3.05, so the exact 3.0 expected below also
    // checks that growth stops at the winning size.
    Shake(harness, 3.5);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_NEAR(CircleScale(harness), 3.0f * startScale, 1e-4f);
    EXPECT_FALSE(LevelOf().IsGrowSoundPlaying());
    EXPECT_EQ(LossSounds(), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level285Test, AHalfSecondPauseLosesTheProgressAndAShorterOneKeepsIt) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Plumwick::Testing::HapticsOn haptics;
    const float startScale = CircleScale(harness);
    const Engine::Color startColor = QuestionColor();
    Rest(harness, 0.6);
    EXPECT_EQ(LossSounds(), 0u) << "nothing to lose at the start size";

    Shake(harness, 4.2);
    ASSERT_TRUE(LevelOf().IsTextWhite());
    const float grown = LevelOf().CurrentScaleMultiplier();
    // 0.48 s and the later 0.52 s sit on either side of the half-second limit. The short shake
    // between them must restart the quiet time, or the two pauses would add up to a loss too
    // early.
    Rest(harness, 0.48);
    EXPECT_EQ(LevelOf().CurrentScaleMultiplier(), grown) << "a short pause keeps the size";
    EXPECT_FALSE(LevelOf().IsGrowSoundPlaying()) << "but silences the rumble";
    EXPECT_EQ(LossSounds(), 0u);
    Shake(harness, 0.2);
    EXPECT_GT(LevelOf().CurrentScaleMultiplier(), grown);
    EXPECT_TRUE(LevelOf().IsGrowSoundPlaying());

    Rest(harness, 0.52);
    EXPECT_EQ(LevelOf().CurrentScaleMultiplier(), 1.0f);
    EXPECT_EQ(LossSounds(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_FALSE(LevelOf().IsTextWhite());
    Rest(harness, 1.0);
    EXPECT_NEAR(CircleScale(harness), startScale, 1e-4f) << "bounced back";
    EXPECT_EQ(QuestionColor(), startColor);
    EXPECT_EQ(LossSounds(), 1u) << "one loss per pause";

    // Shaking during the bounce stops it and grows again from the start size.
    Shake(harness, 2.0);
    // Two seconds of shaking reach 1.5, and the loss comes 0.5 s into this pause. The next 0.1 s
    // of shaking then starts from 1 and gives about 1.025, whereas a kept size would fail the 1.1
    // limit.
    Rest(harness, 0.6);
    Shake(harness, 0.1);
    EXPECT_LT(LevelOf().CurrentScaleMultiplier(), 1.1f);
    Shake(harness, 8.0);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The limit itself counts as a loss, and a multiplier of exactly 1 has nothing to lose however
// long the pause.
TEST(Level285Test, APauseLosesTheProgressFromHalfASecond) {
    struct Case {
        float quietSeconds;
        float multiplier;
        bool lost;
    };
    const Case cases[] = {
        {0.49f, 2.0f, false}, {0.5f, 2.0f, true},  {0.8f, 1.01f, true},
        {0.5f, 1.0f, false},  {0.0f, 2.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level285::LosesProgress(c.quietSeconds, 0.5f, c.multiplier), c.lost)
            << c.quietSeconds << " s at " << c.multiplier;
    }
}

// The squared length is compared, and 2.0 itself counts: 1 + 0.99² = 1.9801 is still, 1 + 1 = 2
// shakes, and 1.42² = 2.0164 shakes along one axis alone.
TEST(Level285Test, AFrameShakesFromTwoSquaredG) {
    struct Case {
        glm::vec3 acceleration;
        bool shaking;
    };
    const Case cases[] = {
        {{0.0f, 0.0f, -1.0f}, false}, {{1.0f, 0.99f, 0.0f}, false},  {{1.0f, 1.0f, 0.0f}, true},
        {{0.0f, 0.0f, -1.42f}, true}, {{0.3f, -0.3f, -1.3f}, false}, {{-2.0f, 0.0f, 0.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level285::IsShaking(c.acceleration, 2.0f), c.shaking)
            << c.acceleration.x << ", " << c.acceleration.y << ", " << c.acceleration.z;
    }
}

}  // namespace
