/*
 * Plays level 97 through the harness and checks its colour cycle, notes, haptics and win. The
 * solving test reads the number on every box, taps it that number modulo three times, and expects
 * the lock at the last tap and a success afterwards. A second test takes one box through the whole
 * cycle and expects no win. The small helpers rely on the object names given by the scene builder,
 * such as Box0, Box0Face and Box0Number.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level97/Level97.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/ColorChecks.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level97;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::ExpectColorNear;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 97;
constexpr int BOX_COUNT = 9;

TEST(Level97Rules, ATapStepsThroughTheThreeColoursAndRoundAgain) {
    struct Step {
        int value;
        int next;
    };
    const Step steps[] = {{0, 1}, {1, 2}, {2, 0}, {5, 0}};
    for (const Step& step : steps) {
        EXPECT_EQ(Level97::NextColorIndex(step.value), step.next) << step.value;
    }
}

std::string Name(int box) {
    return "Box" + std::to_string(box);
}

// Reads the text on screen and not the cell's TextValue, so the count of taps comes from what a
// player sees. std::stoi throws if the text does not begin with a number.
int PrintedOn(LevelHarness& harness, int box) {
    return std::stoi(harness.Get(Name(box) + "Number").GetComponent<Engine::TextRenderer>()->Text());
}

Engine::Color FaceColor(LevelHarness& harness, int box) {
    return harness.Get(Name(box) + "Face").GetComponent<Engine::SpriteRenderer>()->GetColor();
}

class Level97Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level97Solve, TappingEachBoxItsNumberOfTimesModuloThreeWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    const Level97& level = TheComponent<Level97>();
    int taps = 0;
    int nonZeroTargets = 0;
    // With the numbers of the built scene this counts six: 4, 2, 5, 7, 8 and 1.
    for (const Level97::Cell& cell : level.cells) {
        nonZeroTargets += cell.targetValue != 0 ? 1 : 0;
    }
    ASSERT_GT(nonZeroTargets, 0) << "a board of start colours would never be won";

    // Drops whatever played while the level opened, so the count of notes below covers the taps
    // alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    for (int box = 0; box < BOX_COUNT; ++box) {
        ExpectColorNear(FaceColor(harness, box), level.boxColors[0], 0.01f,
                        Name(box) + " starts on the first colour");
        const int needed = PrintedOn(harness, box) % 3;
        EXPECT_EQ(needed, level.cells[static_cast<size_t>(box)].targetValue) << Name(box);
        for (int i = 0; i < needed; ++i) {
            // Checked before every tap. The last box prints 6 and needs none, so the winning tap
            // falls on Box7, which prints 1, and no check follows it.
            EXPECT_FALSE(level.IsLocked()) << "not won before the last tap";
            harness.Tap(Name(box));
            ++taps;
        }
    }
    EXPECT_TRUE(level.IsLocked());
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), static_cast<size_t>(taps))
        << "every tap, the winning one too, gives a soft haptic";
    // A box bound for colour 1 or 2 passes colour 1 exactly once, so the high note is heard once
    // for each non-zero target, the winning tap included.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("97_Piano_High").size(), static_cast<size_t>(nonZeroTargets));
    harness.RunFor(0.6);
    for (int box = 0; box < BOX_COUNT; ++box) {
        ExpectColorNear(
            FaceColor(harness, box),
            level.boxColors[static_cast<size_t>(level.cells[static_cast<size_t>(box)].targetValue)], 0.01f,
            Name(box));
    }
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// The same solve in both languages also shows that the printed numbers stay readable to std::stoi.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level97Solve, ::testing::Values("en", "ar"));

// Box0 prints 4, so the first tap puts it on its target and the next two take it off again. The
// other boxes stay untouched, which keeps the level from being won on the way.
TEST(Level97Test, ThreeTapsBringABoxBackToItsStartColourWithTheBoldNoteLast) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    const Level97& level = TheComponent<Level97>();
    Engine::SilentAudioBackend& audio = Engine::Audio::Silent();
    const char* expected[] = {"97_Piano_High", "97_Piano_Hit", "97_Piano_Hit_Bold"};
    for (int tap = 0; tap < 3; ++tap) {
        // Cleared at each tap, so a count of one belongs to this tap.
        audio.ClearRecord();
        harness.Tap("Box0");
        harness.RunFor(0.5);
        EXPECT_EQ(audio.PlaysOf(expected[tap]).size(), 1u) << "tap " << tap + 1;
        // Taps 1, 2 and 3 lead to colour indices 1, 2 and 0.
        ExpectColorNear(FaceColor(harness, 0), level.boxColors[static_cast<size_t>((tap + 1) % 3)], 0.01f,
                        "after tap " + std::to_string(tap + 1));
    }
    EXPECT_EQ(level.cells[0].currentValue, 0);
    EXPECT_FALSE(level.IsLocked());
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

}  // namespace
