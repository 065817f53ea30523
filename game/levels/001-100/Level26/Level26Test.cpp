/*
 * Drives the sound-wave level by setting the simulated microphone's loudness and letting time
 * pass. The tests cover a full win, a fall into silence, readings during the cooldown, the edges
 * of the tolerance and one reading that fixes two columns. Most let a second pass first, because
 * the level ignores readings during its launch, and their waiting times follow from the 1.2 s
 * blink after a hit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level26/Level26.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level26;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 26;
constexpr const char* WRONG_SFX = "26_Static_Wrong";
constexpr const char* CORRECT_SFX = "26_Correct_Ding_Soft";
// Past the launch and past a blink after a hit.
constexpr double SETTLE_SECONDS = 1.5;

Level26& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level26>();
    if (level == nullptr) {
        throw std::logic_error("no Level26");
    }
    return *level;
}

// A snapshot in column order, so that one comparison checks both which columns are fixed and that
// no others are.
std::vector<bool> Fixed() {
    std::vector<bool> fixed;
    for (const Level26::SoundWave& wave : TheLevel().soundWaves) {
        fixed.push_back(wave.isCorrected);
    }
    return fixed;
}

float HeightOf(const Level26::SoundWave& wave) {
    return wave.SoundWaveSpriteRenderer->Size().y;
}

// The loudness stays set after the call, so the level goes on hearing it until the next one. The
// default time outlasts a blink, so the following call is not swallowed by the cooldown.
void Hear(LevelHarness& harness, float dbfs, double seconds = SETTLE_SECONDS) {
    harness.Device().microphoneDbfs = dbfs;
    harness.RunFor(seconds);
}

class Level26Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level26Test, AReadingAtEveryColumnsLoudnessFixesThemAllAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The launch holds readings back for 0.6 s, and the last column's fade ends at 1.0 s.
    harness.RunFor(1.0);
    const std::vector<float> levels = TheLevel().desibelLevels;
    ASSERT_EQ(levels.size(), TheLevel().soundWaves.size());

    // Starts with the middle column to show that the order of the fixes is free.
    Hear(harness, levels[1]);
    EXPECT_EQ(Fixed(), (std::vector<bool>{false, true, false})) << "in any order";
    EXPECT_NEAR(HeightOf(TheLevel().soundWaves[1]), TheLevel().soundWaves[1].correctHeight, 1e-3f);
    // The mark is switched on only when the growth has ended, 0.5 s after the hit.
    EXPECT_TRUE(harness.Get("SoundWave2Mark").ActiveSelf());
    Hear(harness, levels[0]);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // A tenth of a second is enough because the cooldown of the previous hit is already over.
    Hear(harness, levels[2], 0.1);
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CORRECT_SFX).size(), 3u);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndPolish, Level26Test, ::testing::Values("en", "pl"));

TEST(Level26Test, FallingSilentWhileColumnsWobblePlaysTheWrongSoundOnceAndKeepsTheFixedOnes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    Level26& level = TheLevel();
    Hear(harness, level.desibelLevels[0]);
    // Loud, but 5 dB from both neighbouring columns: the open ones wobble and none is fixed.
    Hear(harness, -16.0f, 0.6);
    EXPECT_TRUE(level.animating);
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, false, false}));
    // Clears the sound of the first fix, so the count below covers only the fall into silence.
    Engine::Audio::Silent().ClearRecord();

    // Well under the -25 threshold. Settling takes 0.5 s, so the open columns are back at their
    // idle height within this second.
    Hear(harness, -60.0f, 1.0);
    EXPECT_FALSE(level.animating);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WRONG_SFX).size(), 1u) << "once, not every quiet frame";
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, false, false}));
    EXPECT_NEAR(HeightOf(level.soundWaves[0]), level.soundWaves[0].correctHeight, 1e-3f) << "stays up";
    EXPECT_NEAR(HeightOf(level.soundWaves[1]), level.soundWaves[1].idleHeight, 1e-3f) << "settled";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

TEST(Level26Test, ReadingsDuringTheBlinkAfterAHitAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(1.0);
    Level26& level = TheLevel();
    // Stops soon after the hit, while the cooldown still has more than a second to run.
    Hear(harness, level.desibelLevels[0], 0.1);
    EXPECT_TRUE(level.cooldownActive);
    // About 0.6 s after the hit, so the matching loudness is still ignored.
    Hear(harness, level.desibelLevels[1], 0.5);
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, false, false}));
    // The same loudness held past the 1.2 s mark now counts, without any change in the input.
    Hear(harness, level.desibelLevels[1], 1.0);
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, true, false})) << "heard once the blink is over";
}

TEST(Level26Test, AReadingFixesAColumnOnlyStrictlyWithinTheTolerance) {
    struct Case {
        float dbfs;
        std::vector<bool> fixed;
    };
    // The scene's columns stand at -21, -11 and -1 dB.
    const Case cases[] = {
        {-16.0f, {false, false, false}}, {-16.1f, {true, false, false}}, {-15.9f, {false, true, false}},
        {-6.0f, {false, false, false}},  {-5.9f, {false, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbfs);
        // Each case opens the level afresh, so no fixed column or cooldown carries over.
        LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
        ASSERT_TRUE(harness.LevelOpen());
        harness.RunFor(1.0);
        // The cases only make sense for these targets, so a change to the scene's table stops the
        // test here.
        ASSERT_EQ(TheLevel().desibelLevels, (std::vector<float>{-21.0f, -11.0f, -1.0f}));
        Hear(harness, c.dbfs, 0.1);
        EXPECT_EQ(Fixed(), c.fixed);
    }
}

TEST(Level26Test, OneReadingNearTwoTargetsFixesBothWithOneHaptic) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level26& level = TheLevel();
    // Two columns tuned close together.
    level.desibelLevels = {-21.0f, -17.0f, -1.0f};
    harness.RunFor(1.0);
    HapticsOn haptics;
    // 2 dB from both -21 and -17, so the one reading fixes the two columns in the same pass.
    Hear(harness, -19.0f, 0.1);
    EXPECT_EQ(Fixed(), (std::vector<bool>{true, true, false}));
    // The correct sound has no guard and plays for each column, unlike the haptic.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(CORRECT_SFX).size(), 2u);
    size_t presets = 0;
    // Only preset calls are counted, so other kinds of recorded haptic calls do not affect the
    // result.
    for (const auto& call : haptics.calls.Calls()) {
        presets += call.kind == Engine::RecordingHapticsBackend::Kind::Preset ? 1 : 0;
    }
    EXPECT_EQ(presets, 1u) << "the second haptic falls within the first's 0.2 s";
}

}  // namespace
