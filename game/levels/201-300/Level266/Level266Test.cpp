/*
 * Checks the winning rule on bare arrays first, then plays the built level through a harness with
 * taps and simulated time. The played tests rely on each cell starting at palette index 0, so the
 * number of taps on a cell equals its index until it wraps after four. Each tap is followed by
 * enough time for its spread, as a tap made earlier would be dropped.
 */
#include "game/levels/201-300/Level266/Level266.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level266;
using Plumwick::Levels::Level266CellGroup;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 266;
// Past the half-second spread.
constexpr double SPREAD_SECONDS = 0.6;

TEST(Level266Test, EachGroupUniformAndTheGroupsAllDifferentIsSolved) {
    using Grid = std::array<int, Level266::SquareCount>;
    std::array<bool, Level266::SquareCount> allPainted{};
    allPainted.fill(true);
    // Used with a colour grid that passes when fully painted, so the painted flag alone decides
    // that case.
    std::array<bool, Level266::SquareCount> oneUntouched = allPainted;
    oneUntouched[7] = false;
    const std::vector<Level266CellGroup> groups = {{{0, 4, 8}}, {{1, 2, 5}}, {{3, 6, 7}}};
    // Each grid lists the nine cells row by row. In the first one cells 0, 4 and 8 hold 1, cells
    // 1, 2 and 5 hold 2, and cells 3, 6 and 7 hold 3; the non-uniform case changes cell 7 to 2.
    const struct {
        Grid colors;
        std::array<bool, Level266::SquareCount> painted;
        std::vector<Level266CellGroup> groups;
        bool solved;
        const char* what;
    } cases[] = {
        {{1, 2, 2, 3, 1, 2, 3, 3, 1}, allPainted, groups, true, "three groups in three colours"},
        {{1, 2, 2, 0, 1, 2, 0, 0, 1}, allPainted, groups, true, "the first palette colour counts too"},
        {{1, 2, 2, 3, 1, 2, 3, 2, 1}, allPainted, groups, false, "a group not uniform"},
        {{1, 2, 2, 1, 1, 2, 1, 1, 1}, allPainted, groups, false, "two groups with the same index"},
        {{1, 2, 2, 0, 1, 2, 0, 0, 1}, oneUntouched, groups, false, "a cell never touched"},
        {{1, 2, 2, 3, 1, 2, 3, 3, 1}, allPainted, {}, false, "no groups"},
        {{1, 2, 2, 3, 1, 2, 3, 3, 1}, allPainted, {{{0, 4, 8}}, {}}, false, "an empty group"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Level266::IsSolved(c.colors, c.painted, c.groups), c.solved) << c.what;
    }
}

Level266& LevelOf() {
    return Plumwick::Testing::TheComponent<Level266>();
}

// Runs past the spread after each tap, because the level ignores taps while paint is spreading.
void Paint(LevelHarness& harness, int cell, int times) {
    for (int i = 0; i < times; ++i) {
        harness.Tap("Cell" + std::to_string(cell));
        harness.RunFor(SPREAD_SECONDS);
    }
}

// Taps per cell: the circles once, the triangles twice, the stars three times.
constexpr std::array<int, Level266::SquareCount> SOLUTION = {1, 2, 2, 3, 1, 2, 3, 3, 1};

TEST(Level266Test, PaintingEachGroupItsOwnColourWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // The level hides the mask in its Start, before any tap.
    EXPECT_FALSE(harness.Get("SpreadMask").ActiveSelf());

    harness.Tap("Cell0");
    const auto& fill = *harness.Get("Cell0").GetComponent<Engine::SpriteRenderer>();
    EXPECT_TRUE(harness.Get("SpreadMask").ActiveSelf());
    EXPECT_EQ(fill.MaskInteraction(), Engine::SpriteMaskInteraction::VisibleInsideMask) << "spreading";
    harness.RunFor(SPREAD_SECONDS);
    EXPECT_EQ(fill.MaskInteraction(), Engine::SpriteMaskInteraction::None);
    EXPECT_FALSE(harness.Get("SpreadMask").ActiveSelf());
    EXPECT_EQ(harness.Get("Cell0Background").GetComponent<Engine::SpriteRenderer>()->GetColor(),
              LevelOf().colors[1])
        << "the first touch gives the palette's second colour, kept underneath";

    // Starts at 1 because cell 0 already got its single tap above. The status is read before each
    // cell is painted, so an early win with cells still missing would be caught.
    for (int cell = 1; cell < Level266::SquareCount; ++cell) {
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        Paint(harness, cell, SOLUTION[static_cast<size_t>(cell)]);
    }
    // One sound for each accepted tap: 1 + 2 + 2 + 3 + 1 + 2 + 3 + 3 + 1 = 18.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("266_Paint_Brush").size(), 18u);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level266Test, TapsDuringASpreadAreIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    harness.Tap("Cell4");
    ASSERT_TRUE(LevelOf().IsSpreading());
    // A second tap on the same cell and one on another cell, since the block covers the whole grid
    // and not just the cell being painted.
    harness.Tap("Cell4");
    harness.Tap("Cell5");
    harness.RunFor(SPREAD_SECONDS);
    // Index 1 shows that one tap of the two on this cell counted; cell 5 stays at its starting 0.
    EXPECT_EQ(LevelOf().ColorIndexOf(4), 1);
    EXPECT_EQ(LevelOf().ColorIndexOf(5), 0);
    harness.Tap("Cell4");
    harness.RunFor(SPREAD_SECONDS);
    EXPECT_EQ(LevelOf().ColorIndexOf(4), 2) << "taken again once the spread ended";
}

TEST(Level266Test, GroupsSharingAColourOrAnUntouchedCellDoNotWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Every group uniform, but all of them in the palette's second colour.
    for (int cell = 0; cell < Level266::SquareCount; ++cell) {
        Paint(harness, cell, 1);
    }
    // Longer than the two-second win delay, so a win registered by mistake would have time to
    // show.
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // The triangles to the third colour; the stars round to the first, all but one star that is
    // touched only once more.
    for (const int cell : {1, 2, 5}) {
        Paint(harness, cell, 1);
    }
    // Three more taps take these stars from 1 through 2 and 3 back to 0, the first palette colour.
    for (const int cell : {3, 6}) {
        Paint(harness, cell, 3);
    }
    // Two taps bring this star to 3 while the other two stand at 0, so the group is not uniform.
    Paint(harness, 7, 2);
    harness.RunFor(3.0);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt) << "one star still differs";
    // The last tap wraps 3 to 0; the groups now hold 1, 2 and 0, which wins.
    Paint(harness, 7, 1);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

}  // namespace
