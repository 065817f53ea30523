/*
 * Tests Level292's counting and target rules on plain values, then plays the built level. The
 * parameterised test runs several tap orders, stops one tap short of the solution to see that
 * nothing is won yet, and then makes the winning tap. The last test confirms that the left digits
 * ignore taps. Sounds, haptics and log lines are counted along with the digits shown.
 */
#include "game/levels/201-300/Level292/Level292.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level292;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 292;

Level292& LevelOf() {
    return Plumwick::Testing::TheComponent<Level292>();
}

// The digit's text is on the child that the scene names after the slot with "Value" added; taps go
// to the slot's own name.
const std::string& Shown(LevelHarness& harness, const std::string& slot) {
    return harness.Get(slot + "Value").GetComponent<Engine::TextRenderer>()->Text();
}

void TapTimes(LevelHarness& harness, const std::string& slot, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(slot);
    }
}

TEST(Level292Rules, ATapCountsDownAndZeroGoesRoundToNine) {
    const struct {
        int before;
        int after;
    } cases[] = {{9, 8}, {5, 4}, {1, 0}, {0, 9}};
    for (const auto& c : cases) {
        EXPECT_EQ(Level292::CountedDown(c.before), c.after) << c.before;
    }
    using Slot = Level292::NumberSlot;
    // With no slots there is nothing off target, so the answer is true. In the cases below, the
    // two numbers in each Slot are the current value and the target.
    EXPECT_TRUE(Level292::AllAtTargets({}));
    EXPECT_TRUE(Level292::AllAtTargets({Slot{{}, {}, 3, 3}, Slot{{}, {}, 0, 0}}));
    EXPECT_FALSE(Level292::AllAtTargets({Slot{{}, {}, 3, 3}, Slot{{}, {}, 9, 0}}));
}

struct TapPlan {
    const char* what;
    // Slot name and taps, in order; the last entry's last tap sets the last slot right.
    std::vector<std::pair<std::string, int>> taps;
};

class Level292Solve : public ::testing::TestWithParam<TapPlan> {};

TEST_P(Level292Solve, TheTapThatSetsTheLastRightDigitWins) {
    const TapPlan& plan = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    EXPECT_EQ(Shown(harness, "Left1"), "3");
    EXPECT_EQ(Shown(harness, "Left2"), "8");
    EXPECT_EQ(Shown(harness, "Left3"), "1");
    EXPECT_EQ(Shown(harness, "Right2"), "0");
    Engine::Audio::Silent().ClearRecord();
    CapturingLogSink log;
    HapticsOn haptics;
    int total = 0;
    for (size_t step = 0; step < plan.taps.size(); ++step) {
        const auto& [slot, times] = plan.taps[step];
        // The very last tap of the plan is held back here and made separately further down. In the
        // second plan the last entry has a single tap, so the loop makes none for it.
        const bool last = step + 1 == plan.taps.size();
        TapTimes(harness, slot, last ? times - 1 : times);
        total += last ? times - 1 : times;
    }
    EXPECT_EQ(log.Count("isWon: True"), 0u) << plan.what;
    // Each tap so far must have logged one losing check. The first two plans reach 6 taps here,
    // the third 13 + 2 + 1 = 16.
    EXPECT_EQ(log.Count("isWon: False"), static_cast<size_t>(total)) << plan.what;
    // Gives a win that came too early time to show up while one digit is still off by one.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << plan.what;

    harness.Tap(plan.taps.back().first);
    EXPECT_EQ(log.Count("isWon: True"), 1u) << plan.what;
    EXPECT_EQ(Shown(harness, "Right1"), "1");
    EXPECT_EQ(Shown(harness, "Right2"), "8");
    EXPECT_EQ(Shown(harness, "Right3"), "3");
    // The extra one is the winning tap, which clicks like the others. It also gives LightImpact as
    // well as Success, so both presets are checked.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(LevelOf()._clickSFX).size(), static_cast<size_t>(total + 1));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), static_cast<size_t>(total + 1));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);

    // Right1 would go from 1 to 0 if the level still took taps.
    harness.Tap("Right1");
    EXPECT_EQ(Shown(harness, "Right1"), "1") << "taps after the win change nothing";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Each plan takes the right digits from 4, 0, 5 to 1, 8, 3. In the third, Right1 reaches 1 after
// three taps and then goes all the way round in ten more, which passes the target without winning
// because the other digits are still wrong.
INSTANTIATE_TEST_SUITE_P(
    Orders, Level292Solve,
    ::testing::Values(
        TapPlan{"top to bottom", {{"Right1", 3}, {"Right2", 2}, {"Right3", 2}}},
        TapPlan{"bottom to top, interleaved", {{"Right3", 1}, {"Right2", 2}, {"Right1", 3}, {"Right3", 1}}},
        TapPlan{"past the target and round again", {{"Right1", 13}, {"Right3", 2}, {"Right2", 2}}}));

TEST(Level292Test, TheLeftDigitsNeverReactToTaps) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Engine::Audio::Silent().ClearRecord();
    CapturingLogSink log;
    for (const char* slot : {"Left1", "Left2", "Left3"}) {
        TapTimes(harness, slot, 2);
    }
    EXPECT_EQ(Shown(harness, "Left1"), "3");
    EXPECT_EQ(Shown(harness, "Left2"), "8");
    EXPECT_EQ(Shown(harness, "Left3"), "1");
    EXPECT_EQ(Shown(harness, "Right1"), "4");
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(LevelOf()._clickSFX).empty());
    // The shortened text matches both outcomes, so zero means that no win check ran at all.
    EXPECT_EQ(log.Count("isWon:"), 0u);
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

}  // namespace
