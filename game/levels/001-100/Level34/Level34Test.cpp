/*
 * Plays Level34 by setting the loudness the fake microphone reports and letting frames run, then
 * reads the block index, the lit bars, the sounds played and the haptics. One group of tests walks
 * the full solution, another feeds single readings to the second block around its limits, and the
 * rest cover resets, the wait for silence and a level skipped while it launches. Hear is the
 * common step, and ReachSecondBlock brings a level to the point where the second block listens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level34/Level34.h"
#include "game/levels/001-100/Level34/Level34_SoundBlock.h"
#include "game/levels/001-100/Level34/Level34_UnitBlock.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/SkipOnLevelStart.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level34;
using Plumwick::Levels::Level34_SoundBlock;
using Plumwick::Levels::Level34_UnitBlock;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::SkipOnLevelStart;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 34;
constexpr const char* WRONG_SFX = "34_Wrong";
constexpr const char* DING_SFX = "34_Ding";
// Well below the level's threshold of -25, so it counts as silence.
constexpr float SILENCE = -40.0f;
// The first block wants -15 dB; this lies 3 above.
constexpr float FIRST_BLOCK_HUM = -12.0f;
// Past the launch, and past a cooldown.
constexpr double LAUNCH_SECONDS = 1.1;
constexpr double COOLDOWN_SECONDS = 1.6;
// A reading held this long is read every frame.
constexpr double READING_SECONDS = 0.1;

Level34& TheLevel() {
    return TheComponent<Level34>();
}

// Looks the level up anew on each call, and at() throws if there is no such block.
Level34_SoundBlock& Block(size_t index) {
    return *TheLevel().soundBlocks.at(index).Get();
}

int Lit(size_t block) {
    int lit = 0;
    for (const auto& unit : Block(block).unitBlocks) {
        lit += unit.Get()->IsFilled() ? 1 : 0;
    }
    return lit;
}

size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The loudness stays set afterwards, so any later RunFor goes on hearing it until the next call.
void Hear(LevelHarness& harness, float dbfs, double seconds = READING_SECONDS) {
    harness.Device().microphoneDbfs = dbfs;
    harness.RunFor(seconds);
}

// The first block completed, silence reached and the cooldown over: the second block is next.
void ReachSecondBlock(LevelHarness& harness) {
    harness.RunFor(LAUNCH_SECONDS);
    Hear(harness, FIRST_BLOCK_HUM);
    ASSERT_EQ(TheLevel().CurrentSoundBlockIndex(), 1);
    // The silence has to outlast the 1.5 s cooldown, because readings during it are dropped and
    // cannot end the wait.
    Hear(harness, SILENCE, COOLDOWN_SECONDS);
    ASSERT_FALSE(TheLevel().WaitForSilence());
    ASSERT_FALSE(TheLevel().CooldownActive());
}

class Level34Test : public ::testing::TestWithParam<const char*> {};

// Uses one reading inside each block's accepted range, with a silence longer than the cooldown
// after the first and the second.
TEST_P(Level34Test, AHumAVoiceAndAnySoundWithSilenceBetweenFillTheBlocksAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The harness hands the level over once it has settled, its launch over.
    EXPECT_TRUE(TheLevel().CanReadMic());
    Hear(harness, FIRST_BLOCK_HUM);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 1);
    EXPECT_EQ(Lit(0), 3);
    Hear(harness, SILENCE, COOLDOWN_SECONDS);
    // Two above the second block's target of -5, within the tolerance of 5.
    Hear(harness, -3.0f);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 2);
    EXPECT_EQ(Lit(1), 4);
    Hear(harness, SILENCE, COOLDOWN_SECONDS);
    // Only one above the silence threshold and far below the third block's own target of 0, yet it
    // fills all five bars.
    Hear(harness, -24.0f);
    EXPECT_EQ(Lit(2), 5) << "the last block takes any sound";
    EXPECT_EQ(Plays(DING_SFX), 3u);
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level34Test, ::testing::Values("en", "ar"));

// Threshold -25, target -5, four bars at -20, -15, -10 and -5: what the second block makes of a
// few readings after the first is done.
struct ReadingCase {
    const char* name;
    // Heard one after another, each for 0.1 s.
    std::vector<float> readings;
    // Bars of the second block still lit once a possible reset has finished falling out.
    int lit;
    // The level's index at the end: 1 is still in the second block, 2 has completed it, 0 has been
    // reset.
    int blockIndex;
    bool reset;
};

class Level34SecondBlockTest : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(Level34SecondBlockTest, ReadingsLightBarsCompleteOrReset) {
    const ReadingCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    ReachSecondBlock(harness);
    for (const float reading : c.readings) {
        Hear(harness, reading);
    }
    // Bars of a reset fall out 0.1 s apart.
    harness.RunFor(0.6);
    // The last reading is still sounding here, but after a completion or a reset the 1.5 s
    // cooldown outlasts the 0.6 s wait, so it cannot change the result.
    EXPECT_EQ(Lit(1), c.lit);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), c.blockIndex);
    EXPECT_EQ(Plays(WRONG_SFX), c.reset ? 1u : 0u);
    // The first block was completed with three bars, which stay lit unless the sequence is reset.
    EXPECT_EQ(Lit(0), c.reset ? 0 : 3) << "a reset empties the blocks before it too";
}

// The cases sit on both sides of each limit: -5 against -4 for completing, 0.1 for being more than
// 5 over the target, and -25 against -25.1 for silence. The case names become test names, which
// may contain only letters, digits and underscores, so signs and points are spelled out.
INSTANTIATE_TEST_SUITE_P(
    Readings, Level34SecondBlockTest,
    ::testing::Values(ReadingCase{"OneBarAtMinus20", {-20.0f}, 1, 1, false},
                      ReadingCase{"TwoBarsAtMinus15", {-15.0f}, 2, 1, false},
                      ReadingCase{"ThreeBarsAtMinus10", {-10.0f}, 3, 1, false},
                      ReadingCase{"ExactlyTheTargetLightsAllButCompletesNothing", {-5.0f}, 4, 1, false},
                      ReadingCase{"JustAboveTheTargetCompletes", {-4.0f}, 4, 2, false},
                      ReadingCase{"FiveAndABitAboveResets", {0.1f}, 0, 0, true},
                      ReadingCase{"Minus25IsStillSound", {-20.0f, -25.0f}, 1, 1, false},
                      ReadingCase{
                          "Minus25Point1IsSilenceAndDropsAFillingBlock", {-20.0f, -25.1f}, 0, 0, true}),
    [](const ::testing::TestParamInfo<ReadingCase>& info) { return std::string(info.param.name); });

// Covers the stretch after a completed block, where sound is compared with the block just finished
// and not with the next one.
TEST(Level34Test, TooLoudWhileSilenceIsExpectedResetsAndQuietEnoughIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(LAUNCH_SECONDS);
    Hear(harness, FIRST_BLOCK_HUM);
    ASSERT_EQ(TheLevel().CurrentSoundBlockIndex(), 1);
    // Still sounding after the cooldown: 5 dB over the first block's -15 is tolerated.
    Hear(harness, -10.0f, COOLDOWN_SECONDS);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 1);
    EXPECT_EQ(Lit(1), 0) << "no bar of the next block lights before a silence";
    EXPECT_EQ(Plays(WRONG_SFX), 0u);
    // 5.1 over the first block's target, just past the tolerance.
    Hear(harness, -9.9f);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 0);
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_TRUE(TheLevel().WaitForSilence()) << "a reset keeps the wait for silence";
    harness.RunFor(0.5);
    EXPECT_EQ(Lit(0), 0);

    // After the reset's 1.5 s the next sound is ignored until a silent reading.
    Hear(harness, FIRST_BLOCK_HUM, COOLDOWN_SECONDS);
    // The cooldown has ended, but the wait for silence is still on, so the hum lights nothing even
    // though it is right for this block.
    EXPECT_EQ(Lit(0), 0);
    // One silent stretch ends the wait. No bar is lit at this point, so it does not cause another
    // reset.
    Hear(harness, SILENCE);
    Hear(harness, FIRST_BLOCK_HUM);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 1);
}

TEST(Level34Test, AFirstBlockShoutedAtResetsEveryBlock) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(LAUNCH_SECONDS);
    HapticsOn haptics;
    // Six above the first block's target of -15, one more than the tolerance allows. No block has
    // been completed yet, so this goes through the filling path and not the wait for silence.
    Hear(harness, -9.0f);
    EXPECT_EQ(Plays(WRONG_SFX), 1u);
    EXPECT_TRUE(TheLevel().CooldownActive());
    bool failure = false;
    for (const auto& call : haptics.calls.Calls()) {
        failure = failure || call.preset == Engine::HapticPreset::Failure;
    }
    EXPECT_TRUE(failure);
    harness.RunFor(0.6);
    EXPECT_EQ(Lit(0), 0);
    // Together with the 0.6 s before it this outlasts the cooldown. The shout has to stop by then,
    // or it would be read again and reset once more.
    Hear(harness, SILENCE, 1.0);
    Hear(harness, FIRST_BLOCK_HUM);
    EXPECT_EQ(TheLevel().CurrentSoundBlockIndex(), 1) << "the sequence starts again";
}

TEST(Level34Test, ALevelSkippedDuringItsLaunchIsLeftAloneByTheLaunchDelays) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "en");
    const SkipOnLevelStart skip(options);
    LevelHarness harness(options);
    ASSERT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Skip);
    // Unloading takes some frames after the finish is reported, so the loop steps until the level
    // is closed, for at most 600 frames.
    for (int i = 0; i < 600 && harness.LevelOpen(); ++i) {
        harness.Frames(1);
    }
    ASSERT_FALSE(harness.LevelOpen());
    ASSERT_EQ(Engine::FindObjectOfType<Level34>(), nullptr);
    HapticsOn haptics;
    // Twice the level's launch delay, so a launch step that was still pending would come due
    // within it.
    harness.RunFor(2.0);
    for (const auto& call : haptics.calls.Calls()) {
        // SoftImpact is the haptic that AnimateBlockView plays as it steps through the bars, so
        // hearing one here would mean the coroutine had outlived its block.
        EXPECT_NE(call.preset, Engine::HapticPreset::SoftImpact) << "a bar of the unloaded level faded in";
    }
}

}  // namespace
