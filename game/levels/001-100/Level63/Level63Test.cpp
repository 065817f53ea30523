/*
 * Plays level 63 through a harness that taps objects by their scene names and lets time run, then
 * checks the voices played, the level's progress and the final status. The cases cover a win in
 * the spoken order, the reset after a wrong word, the cycling of the voices still to be found, and
 * the volume warning. Voices are observed through the silent audio backend, so what counts is
 * which sound groups were started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/Device.h"
#include "engine/device/HapticPreset.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level63/Level63.h"
#include "game/levels/BuiltLevels.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelScenes.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level63;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 63;
// The spoken order: three, one, four, two.
const std::vector<std::string> SPOKEN = {"3", "1", "4", "2"};

// Throws when the scene holds no level, so a test fails with a message instead of going through a
// null pointer.
Level63& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level63>();
    if (level == nullptr) {
        throw std::logic_error("no Level63");
    }
    return *level;
}

// The voice groups played so far, in order.
std::vector<std::string> VoicesPlayed() {
    std::vector<std::string> voices;
    std::vector<std::pair<uint64_t, std::string>> plays;
    for (const std::string& number :
         {std::string("1"), std::string("2"), std::string("3"), std::string("4")}) {
        // Plays can be queried only one group at a time, so the order between groups is lost here.
        // Each play is kept with its voice id to recover it.
        for (const auto& played : Engine::Audio::Silent().PlaysOf("63_Voice_" + number)) {
            plays.emplace_back(played.voice, number);
        }
    }
    // Sorts by voice id, relying on later plays having higher ids. After 3 and then 1 were spoken,
    // the list is gathered as 1, 3 and comes out as 3, 1.
    std::sort(plays.begin(), plays.end());
    for (const auto& [voice, number] : plays) {
        voices.push_back(number);
    }
    return voices;
}

// The short run lets the tap take effect before a test looks at the result. It also counts towards
// the time the volume warning stays up.
void PressSound(LevelHarness& harness) {
    harness.Tap("SoundButton");
    harness.RunFor(0.2);
}

void TapWord(LevelHarness& harness, const std::string& number) {
    harness.Tap("Word" + number);
    harness.RunFor(0.3);
}

// The parameter is a language code. The plain TEST cases further down share the suite name but not
// this fixture.
class Level63Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level63Test, EachPressSaysTheNextNumberAndTappingThemInThatOrderWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    for (const std::string& number : SPOKEN) {
        PressSound(harness);
        // Stops here if nothing was played, since back() on an empty list is undefined.
        ASSERT_FALSE(VoicesPlayed().empty());
        EXPECT_EQ(VoicesPlayed().back(), number);
        TapWord(harness, number);
    }
    // Compares the whole history, so an extra or repeated voice fails even though each last voice
    // was right.
    EXPECT_EQ(VoicesPlayed(), SPOKEN);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level63Test, ::testing::Values("en", "ar"));

TEST(Level63Test, TappingTheSecondWordFirstResetsAndTheNextPressSaysTheFirstAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Must be alive before the wrong tap for its haptic to be counted.
    HapticsOn haptics;
    PressSound(harness);
    PressSound(harness);
    TapWord(harness, SPOKEN[0]);
    EXPECT_EQ(TheLevel().CurrentProgressIndex(), 1);

    // Word 4 is third in the spoken order while word 1 is due, so this is a wrong choice. It
    // clears the progress made with word 3 and takes the voices back to the first.
    TapWord(harness, SPOKEN[2]);
    EXPECT_EQ(TheLevel().CurrentProgressIndex(), 0);
    EXPECT_EQ(TheLevel().CurrentSoundIndex(), 0);
    for (const Level63::WordItem& word : TheLevel().words) {
        EXPECT_FALSE(word.IsActivated);
    }
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);

    PressSound(harness);
    EXPECT_EQ(VoicesPlayed().back(), SPOKEN[0]);
    // A found word takes no more taps.
    TapWord(harness, SPOKEN[0]);
    // The second tap on word 3 must be ignored. Judged as a choice it would be wrong, since word 1
    // is due, and progress would fall back to 0 instead of staying at 1.
    TapWord(harness, SPOKEN[0]);
    EXPECT_EQ(TheLevel().CurrentProgressIndex(), 1);
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level63Test, AfterTwoFoundWordsThePressesCycleThroughTheRemainingVoicesOnly) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    // Words can be found without pressing the sound button at all; the next voice moves along with
    // the progress.
    TapWord(harness, SPOKEN[0]);
    TapWord(harness, SPOKEN[1]);
    ASSERT_EQ(TheLevel().CurrentSoundIndex(), 2);
    // Voices 0 and 1 belong to found words, so the presses say 4, 2, 4, 2, 4 and wrap to index 2,
    // not to 0.
    const std::vector<int> expected = {2, 3, 2, 3, 2};
    for (const int index : expected) {
        SCOPED_TRACE(index);
        PressSound(harness);
        EXPECT_EQ(VoicesPlayed().back(), SPOKEN[static_cast<size_t>(index)]);
    }
}

struct VolumeCase {
    // An empty value stands for a device that reports no media volume.
    std::optional<float> mediaVolume;
    bool warns;
};

class Level63VolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(Level63VolumeTest, ASilentDeviceShowsTheWarningForASecondInsteadOfAVoice) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID, "en");
    const std::optional<float> reading = GetParam().mediaVolume;
    // The device reads so when the level's scene loads, before the level starts.
    options.beforeBoot = [reading] {
        // Wraps the normal scene builder, so the level under test is built as usual once the
        // reading is in place. The reading is captured by value.
        Plumwick::Levels::LevelScenes::RegisterOrReplaceForTests(LEVEL_ID, [reading](Engine::Scene& scene) {
            Engine::Device::Scripted().State().mediaVolume = reading;
            Plumwick::Levels::BuildLevel63Scene(scene);
        });
    };
    LevelHarness harness(options);
    ASSERT_TRUE(harness.LevelOpen());
    // Without a device reading the level is expected to use 0.5, which is above the muted limit
    // and so plays a voice.
    EXPECT_FLOAT_EQ(TheLevel().currentVolume, reading.value_or(0.5f)) << "read once at the level's start";
    Engine::SceneObject& warning = harness.Get("VolumeWarning");
    EXPECT_FALSE(warning.ActiveSelf());

    PressSound(harness);
    EXPECT_EQ(warning.ActiveSelf(), GetParam().warns);
    EXPECT_EQ(VoicesPlayed().empty(), GetParam().warns);
    // Together with the 0.2 s inside PressSound this makes 1.2 s, past the warning's duration of
    // one second.
    harness.RunFor(1.0);
    EXPECT_FALSE(warning.ActiveSelf()) << "the warning hides again";
}

// The cases at 0.001 and 0.002 sit on and just above MUTED_VOLUME, which itself still counts as
// silent.
INSTANTIATE_TEST_SUITE_P(Readings, Level63VolumeTest,
                         ::testing::Values(VolumeCase{0.0f, true}, VolumeCase{0.001f, true},
                                           VolumeCase{0.002f, false}, VolumeCase{std::nullopt, false},
                                           VolumeCase{1.0f, false}));

}  // namespace
