/*
 * Checks the counting rule on its own, then plays the level through a harness with simulated taps.
 * The parameterised cases call CheckCounts directly. The scene tests tap bars by object name and
 * read the result from the level's counts, the silent audio backend, the haptics recorder and the
 * finish status. Time moves on only when the harness is run, so the order of taps and waits
 * decides which state each expectation sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/101-200/Level133/Level133.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level133;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Step = Level133::Step;

constexpr int LEVEL_ID = 133;

Level133& LevelOf() {
    return Plumwick::Testing::TheComponent<Level133>();
}

struct CountCase {
    Level133::Counts current;
    Step step;
};

class Level133Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Level133Counts, AnyBarPastItsNumberBreaksBeforeAnyBarShortOfItCounts) {
    const CountCase& c = GetParam();
    EXPECT_EQ(Level133::CheckCounts(c.current, {1, 3, 2, 5}), c.step);
}

// The cases cover nothing tapped, one tap short, one bar untouched, the exact target, and a single
// bar over its number with the others either complete or not.
INSTANTIATE_TEST_SUITE_P(
    Taps, Level133Counts,
    ::testing::Values(CountCase{{0, 0, 0, 0}, Step::Counting}, CountCase{{1, 3, 2, 4}, Step::Counting},
                      CountCase{{1, 0, 2, 5}, Step::Counting}, CountCase{{1, 3, 2, 5}, Step::Solved},
                      // An over-tap on the first bar while the others are incomplete.
                      CountCase{{2, 0, 0, 0}, Step::Broken}, CountCase{{2, 3, 2, 5}, Step::Broken},
                      CountCase{{0, 4, 0, 0}, Step::Broken}, CountCase{{1, 3, 3, 5}, Step::Broken},
                      CountCase{{1, 3, 2, 6}, Step::Broken}));

// The sound of each tap is picked at random, so only the sum over all groups can be predicted.
size_t TapSounds() {
    size_t plays = 0;
    for (const std::string& group : LevelOf()._pianobold) {
        plays += Engine::Audio::Silent().PlaysOf(group).size();
    }
    return plays;
}

// Taps a fifth of a second apart: a group plays at most four voices at once.
void TapBar(LevelHarness& harness, int bar, int times = 1) {
    for (int i = 0; i < times; ++i) {
        harness.Tap("Bar" + std::to_string(bar));
        harness.RunFor(0.2);
    }
}

// Looks at three objects together: the bar has to be hidden while its halves and its shadow are
// shown.
bool Broken(LevelHarness& harness, int bar) {
    const std::string name = "Bar" + std::to_string(bar);
    return !harness.Get(name).ActiveSelf() && harness.Get(name + "Broken").ActiveSelf() &&
           harness.Get(name + "Shadow").ActiveSelf();
}

// Also requires the toucher to be active, since a bar that is visible again but ignores taps has
// not been restored.
bool Whole(LevelHarness& harness, int bar) {
    const std::string name = "Bar" + std::to_string(bar);
    return harness.Get(name).ActiveSelf() && !harness.Get(name + "Broken").ActiveSelf() &&
           !harness.Get(name + "Shadow").ActiveSelf() &&
           harness.Get(name).GetComponent<Plumwick::Tools::Toucher>()->isActive;
}

class Level133Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level133Solve, TappingEachBarItsNumberOfTimesInAnyOrderWinsOnTheLastTap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // Mixed order: 4, 2, 4, 1, 3, 4, 2, 4, 3, 2, then the fourth bar's fifth tap.
    for (const int bar : {4, 2, 4, 1, 3, 4, 2, 4, 3, 2}) {
        TapBar(harness, bar);
        // Checked after each of the ten taps, so a win that comes too early fails at the tap that
        // caused it.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
    // Ten taps leave the fourth bar one short, which makes the next tap the deciding one.
    EXPECT_EQ(LevelOf().Current(), (Level133::Counts{1, 3, 2, 4}));
    TapBar(harness, 4);
    // Ten mixed taps plus the winning one make eleven.
    EXPECT_EQ(TapSounds(), 11u) << "the winning tap sounds too";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 11u);
    for (int bar = 1; bar <= 4; ++bar) {
        EXPECT_FALSE(
            harness.Get("Bar" + std::to_string(bar)).GetComponent<Plumwick::Tools::Toucher>()->isActive);
    }
    // Index 3 is the fourth bar, the one tapped last.
    EXPECT_TRUE(LevelOf()._ring[3]->Tweeners().has_value());
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level133Solve, ::testing::Values("en", "ar"));

TEST(Level133Test, AnExtraTapBreaksAllBarsForTwoSecondsThenTheCountsStartAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level133& level = LevelOf();
    // Two taps on the second bar stay within its three. The first bar allows one, so its second
    // tap breaks everything, and four taps have been made in all.
    TapBar(harness, 2, 2);
    TapBar(harness, 1, 2);

    for (int bar = 1; bar <= 4; ++bar) {
        EXPECT_TRUE(Broken(harness, bar)) << "bar " << bar;
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level._breakCrack).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 1u);
    EXPECT_EQ(TapSounds(), 4u) << "the breaking tap has its sound";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), 4u);

    // Nothing answers while broken: the bars are gone.
    harness.Tap(harness.ScreenPointOf(harness.Get("Bar3Broken")));
    // A fifth of a second went by after the breaking tap.
    harness.RunFor(Level133::BROKEN_SECONDS - 0.5);
    // About 1.7 seconds have passed since the breaking tap, 0.2 in TapBar and 1.5 here, so the
    // two-second reset is still to come.
    EXPECT_TRUE(Broken(harness, 3));
    // The counts still hold the breaking tap and have not gained one from the tap on the broken
    // third bar.
    EXPECT_EQ(level.Current(), (Level133::Counts{2, 2, 0, 0}));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Brings the time since the break to about 2.2 seconds, just past the reset.
    harness.RunFor(0.5);
    for (int bar = 1; bar <= 4; ++bar) {
        EXPECT_TRUE(Whole(harness, bar)) << "bar " << bar;
    }
    EXPECT_EQ(level.Current(), (Level133::Counts{0, 0, 0, 0}));

    // The earlier taps on the second bar no longer count.
    TapBar(harness, 1);
    // Had the two earlier taps survived the reset, the second of these three would be the fourth
    // on this bar and break the set.
    TapBar(harness, 2, 3);
    TapBar(harness, 3, 2);
    TapBar(harness, 4, 5);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
