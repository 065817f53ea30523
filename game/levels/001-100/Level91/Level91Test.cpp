/*
 * Tests the number level, first its two static rules and then the real level in a harness. The
 * level tests tap cells by the names the scene gave them and read the labels back, while recorded
 * sounds and haptics show how many taps were counted. One plays to the win in two languages; the
 * other overshoots the nine and must stay unsolved.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level91/Level91.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level91;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 91;

struct CycleCase {
    int value;
    int next;
};

TEST(Level91Rules, ATapCountsUpFromEmptyToNineAndRoundToOne) {
    // The values -3 and 12 do not come up by tapping; they pin down that anything outside the
    // range starts again at 1.
    const CycleCase cases[] = {{0, 1}, {-3, 1}, {1, 2}, {5, 6}, {8, 9}, {9, 1}, {12, 1}};
    for (const CycleCase& c : cases) {
        EXPECT_EQ(Level91::NextValue(c.value), c.next) << c.value;
    }
    int value = 0;
    for (int tap = 0; tap < 9; ++tap) {
        value = Level91::NextValue(value);
    }
    EXPECT_EQ(value, 9) << "nine taps from empty reach nine";
    EXPECT_EQ(Level91::NextValue(value), 1) << "the tenth shows one";
}

TEST(Level91Rules, ALabelIsEmptyBelowOne) {
    EXPECT_EQ(Level91::LabelOf(0), "");
    EXPECT_EQ(Level91::LabelOf(-1), "");
    EXPECT_EQ(Level91::LabelOf(7), "7");
}

// Relies on the scene naming each label after its cell, as in Cell12Number.
std::string LabelOf(LevelHarness& harness, const std::string& cell) {
    return harness.Get(cell + "Number").GetComponent<Engine::TextRenderer>()->Text();
}

void TapTimes(LevelHarness& harness, const std::string& cell, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(cell);
    }
}

class Level91Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level91Solve, CountingTheOpenCellsUpToTheTimesTableWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);
    const Level91& level = TheComponent<Level91>();
    // The locked cells show the table's factors; the open ones are empty.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"Cell00", "1"}, {"Cell01", "2"}, {"Cell02", "3"}, {"Cell10", "2"}, {"Cell11", "4"},
        {"Cell20", "3"}, {"Cell12", ""},  {"Cell21", ""},  {"Cell22", ""}};
    for (const auto& [cell, label] : shown) {
        EXPECT_EQ(LabelOf(harness, cell), label) << cell;
    }
    // Taps give only 1 to 9, so an open cell with any other target would make the level impossible
    // to win.
    for (const Level91::Cell& cell : level.cells) {
        if (!cell.isLocked) {
            EXPECT_GE(cell.targetValue, 1) << "an open cell never comes back to empty";
            EXPECT_LE(cell.targetValue, 9);
        }
    }

    // Cleared here so that the sounds counted later come from the taps below alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    TapTimes(harness, "Cell00", 2);
    EXPECT_EQ(LabelOf(harness, "Cell00"), "1") << "a locked cell ignores taps";
    // Twenty counted taps leave the last cell at 8, one short of its target. This shows that a
    // nearly finished grid neither locks nor finishes.
    TapTimes(harness, "Cell12", 6);
    TapTimes(harness, "Cell21", 6);
    TapTimes(harness, "Cell22", 8);
    EXPECT_EQ(LabelOf(harness, "Cell22"), "8");
    EXPECT_FALSE(level.IsLocked());
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);

    harness.Tap("Cell22");
    EXPECT_TRUE(level.IsLocked());
    EXPECT_EQ(LabelOf(harness, "Cell22"), "9");
    // 6 + 6 + 8 taps and the winning one. The two on the locked cell are not among them.
    constexpr size_t COUNTED_TAPS = 21;
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("91_Counter_Hit").size(), COUNTED_TAPS)
        << "every counted tap sounds, the winning one too";
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), COUNTED_TAPS);

    harness.Tap("Cell12");
    EXPECT_EQ(LabelOf(harness, "Cell12"), "6") << "taps after the win do nothing";
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level91Solve, ::testing::Values("en", "ar"));

TEST(Level91Test, TheNineCellTappedTenTimesShowsOneSoTheGridStaysUnsolved) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The ninth tap does reach 9, but the other open cells are still empty, so nothing is won
    // before the tenth turns it to 1.
    TapTimes(harness, "Cell22", 10);
    EXPECT_EQ(LabelOf(harness, "Cell22"), "1");
    TapTimes(harness, "Cell12", 6);
    TapTimes(harness, "Cell21", 6);
    EXPECT_EQ(LabelOf(harness, "Cell21"), "6");
    EXPECT_FALSE(TheComponent<Level91>().IsLocked());
    // Waits longer than the level's winDelay of 2.5 seconds, so that a win set off by mistake
    // would have time to show.
    EXPECT_EQ(harness.RunUntilFinished(3.0), std::nullopt);
}

}  // namespace
