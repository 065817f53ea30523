/*
 * Plays the sound level through a harness whose microphone level the tests set by hand. The level
 * opens in silence, which keeps it resetting its bars, so a sound may be ignored at first;
 * StartSound waits until the level has counted some of it. The durations that follow are measured
 * from that moment and are chosen to land just before or after a bar boundary, which falls every
 * 1.5 s.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level70/Level70.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level70;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 70;
constexpr size_t LINES = 4;

Level70& LevelOf() {
    return Plumwick::Testing::TheComponent<Level70>();
}

// Counts plays since the start, so a test has to compare the number before and after the step it
// checks.
size_t Warnings() {
    return Engine::Audio::Silent().PlaysOf(LevelOf().wrongShakeSFX).size();
}

// Sound from now on; true once the level counts it (readings are ignored while the bars empty).
bool StartSound(LevelHarness& harness, float dbfs) {
    harness.Device().microphoneDbfs = dbfs;
    // The wait is bounded, so a sound that never counts makes the caller's assertion fail instead
    // of hanging the test.
    for (int frame = 0; frame < 40; ++frame) {
        harness.Frames(1);
        if (LevelOf().CurrentTalkingTime() > 0.0f) {
            return true;
        }
    }
    return false;
}

// Lets the empty bars settle after the silence the level opens in.
void Settle(LevelHarness& harness) {
    harness.Device().microphoneDbfs = -60.0f;
    harness.RunFor(1.0);
}

class Level70Test : public ::testing::TestWithParam<float> {};

TEST_P(Level70Test, SixSecondsOfSoundAtOrAboveTheThresholdFillAllFourBarsAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Settle(harness);
    ASSERT_TRUE(StartSound(harness, GetParam()));
    // Just past 3.0 s, where the second bar fills. The first was full at 1.5 s and has long
    // finished its 0.2 s settle, hence two units under the maximum.
    harness.RunFor(3.05);
    Level70& level = LevelOf();
    EXPECT_EQ(level.CurrentLineIndex(), 2) << "1.5 s a bar";
    EXPECT_NEAR(level.LineSize(0), level.boxMaxSizeY - 2.0f, 0.01f);
    EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());
    // Brings the total to about 6.1 s, past the 6.0 s that four bars need.
    harness.RunFor(3.0);
    EXPECT_EQ(level.CurrentLineIndex(), static_cast<int>(LINES));
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The second value equals the default threshold. Only a reading strictly below it counts as
// silence, so -30 still fills the bars.
INSTANTIATE_TEST_SUITE_P(LoudAndExactlyTheThreshold, Level70Test, ::testing::Values(-12.0f, -30.0f));

TEST(Level70Test, SilenceAfterFivePointNineSecondsEmptiesEveryBarWithTheWarning) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Settle(harness);
    ASSERT_TRUE(StartSound(harness, -20.0f));
    // Between 4.5 s, when the third bar fills, and 6.0 s, when the fourth would win the level.
    harness.RunFor(5.85);
    Level70& level = LevelOf();
    ASSERT_EQ(level.CurrentLineIndex(), 3);
    const size_t warningsBefore = Warnings();
    harness.Device().microphoneDbfs = -45.0f;
    harness.Frames(2);
    EXPECT_GT(Warnings(), warningsBefore) << "the warning";
    EXPECT_EQ(level.CurrentLineIndex(), 0);
    EXPECT_EQ(level.CurrentTalkingTime(), 0.0f);
    // Longer than the 0.5 s the bars take to empty.
    harness.RunFor(0.7);
    for (size_t i = 0; i < LINES; ++i) {
        EXPECT_NEAR(level.LineSize(i), level.boxMinSizeY, 0.01f) << "bar " << i;
    }
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level70Test, ShortSoundsGiveNoWarningAndTheReaderFallbackNeverFillsABar) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Leaves the device without a microphone level, so whatever the reader then reports must not
    // count as sound.
    harness.Device().microphoneDbfs.reset();
    harness.RunFor(3.0);
    Level70& level = LevelOf();
    EXPECT_EQ(level.CurrentLineIndex(), 0);
    EXPECT_NEAR(level.LineSize(0), level.boxMinSizeY, 0.01f);

    const size_t warningsBefore = Warnings();
    ASSERT_TRUE(StartSound(harness, -20.0f));
    // Together with the frames StartSound ran after the sound began to count, this stays under the
    // 0.4 s that brings the warning.
    harness.RunFor(0.2);
    harness.Device().microphoneDbfs = -45.0f;
    harness.Frames(2);
    EXPECT_EQ(Warnings(), warningsBefore) << "under 0.4 s of sound, no warning";
    // The reset happens even without a warning, so short sounds cannot be added up.
    EXPECT_EQ(level.CurrentTalkingTime(), 0.0f);
}

}  // namespace
