/*
 * Plays the level through simulated taps and compares the painted flags the level keeps with what
 * the paint renderers show. Cells are numbered from 1 here and in the scene's object names, while
 * the level counts from 0, and the helpers convert between the two. A tap can be ignored while
 * another cell is bouncing or spreading, so the tests run time on after a tap when they need its
 * paint finished.
 */
#include "game/levels/201-300/Level277/Level277.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level277;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 277;
// The bounce and the spread, with frames to spare.
constexpr double PAINT_SECONDS = 0.7;

Level277& LevelOf() {
    return Plumwick::Testing::TheComponent<Level277>();
}

void TapCell(LevelHarness& harness, int number) {
    harness.Tap("Cell" + std::to_string(number));
}

// Gives 1-based numbers in ascending order, whatever the order of the taps, so a result can be
// compared with a plain sorted list.
std::vector<int> PaintedCells() {
    std::vector<int> painted;
    for (size_t i = 0; i < LevelOf().Painted().size(); ++i) {
        if (LevelOf().Painted()[i]) {
            painted.push_back(static_cast<int>(i) + 1);
        }
    }
    return painted;
}

// Once nothing runs, the paint shows exactly on the cells counted as painted, unmasked.
void ExpectPaintMatchesState(LevelHarness& harness) {
    for (size_t i = 0; i < LevelOf().Painted().size(); ++i) {
        const std::string cell = "Cell" + std::to_string(i + 1);
        const auto* paint = harness.Get(cell + "Paint").GetComponent<Engine::SpriteRenderer>();
        // Both directions count: a renderer left on over a wiped cell fails just as paint missing
        // from a painted one does.
        EXPECT_EQ(paint->Enabled(), LevelOf().Painted()[i]) << cell;
        EXPECT_EQ(paint->MaskInteraction(), Engine::SpriteMaskInteraction::None) << cell;
    }
    EXPECT_FALSE(LevelOf().spreadMask->GetSceneObject().ActiveSelf());
}

TEST(Level277Test, PaintingTheCornersAndTheMiddleWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_TRUE(PaintedCells().empty());
    for (const int cell : {1, 3, 5, 7}) {
        TapCell(harness, cell);
        // Without the wait the next clean cell would be tapped during the bounce or the spread and
        // stay clean.
        harness.RunFor(PAINT_SECONDS);
    }
    // One cell too many: no win, and the last target then does not win either.
    TapCell(harness, 2);
    harness.RunFor(PAINT_SECONDS);
    TapCell(harness, 9);
    harness.RunFor(PAINT_SECONDS);
    EXPECT_EQ(PaintedCells(), (std::vector<int>{1, 2, 3, 5, 7, 9}));
    EXPECT_FALSE(LevelOf().HasWon());
    ExpectPaintMatchesState(harness);

    // Wiping the extra cell completes the X at once.
    TapCell(harness, 2);
    // Checked with no extra time run in between: a wipe counts as soon as the tap is handled, with
    // no spread to wait for.
    EXPECT_TRUE(LevelOf().HasWon());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

struct TapCase {
    const char* what;
    // Cells painted (and waited for) first.
    std::vector<int> paintedFirst;
    // Then tapped one after another, a tap each few frames, before anything ends.
    std::vector<int> quickTaps;
    // Seconds between the first quick tap and the next ones.
    double pause;
    std::vector<int> paintedAfter;
};

class Level277Taps : public ::testing::TestWithParam<TapCase> {};

TEST_P(Level277Taps, TheBoardAlwaysShowsWhatItCounts) {
    const TapCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (const int cell : c.paintedFirst) {
        TapCell(harness, cell);
        harness.RunFor(PAINT_SECONDS);
    }
    for (size_t i = 0; i < c.quickTaps.size(); ++i) {
        TapCell(harness, c.quickTaps[i]);
        // The pause follows the first tap only and picks the phase the next tap meets: 0.0 lands
        // in the bounce, 0.25 in the spread.
        if (i == 0) {
            harness.RunFor(c.pause);
        }
    }
    harness.RunFor(PAINT_SECONDS);
    EXPECT_EQ(PaintedCells(), c.paintedAfter) << c.what;
    ExpectPaintMatchesState(harness);
    EXPECT_FALSE(harness.FinishStatus().has_value()) << c.what;
}

// A bounce blocks new paint but not a wipe: with 4 painted and 2 tapped, a quick tap on 4 leaves
// only 2. After 0.25 seconds the spread is running and the same tap does nothing, leaving 2 and 4.
INSTANTIATE_TEST_SUITE_P(
    Cells, Level277Taps,
    ::testing::Values(TapCase{"a clean cell", {}, {2}, 0.0, {2}},
                      TapCase{"a painted cell", {2}, {2}, 0.0, {}},
                      TapCase{"the same cell again while it bounces", {}, {2, 2}, 0.0, {2}},
                      TapCase{"another clean cell while one bounces", {}, {2, 4}, 0.0, {2}},
                      TapCase{"a painted cell while another bounces", {4}, {2, 4}, 0.0, {2}},
                      TapCase{"a painted cell while another spreads", {4}, {2, 4}, 0.25, {2, 4}},
                      TapCase{"a clean cell while another spreads", {}, {2, 6}, 0.25, {2}}));

TEST(Level277Test, WithoutARandomOriginThePaintStartsAtTheCellsLowerLeftCorner) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    LevelOf().randomSpreadOrigin = false;
    TapCell(harness, 5);
    // Long enough for the bounce to end, well short of the 0.5 second spread that follows.
    harness.RunFor(0.15);
    ASSERT_TRUE(LevelOf().IsSpreading());
    EXPECT_EQ(LevelOf().SpreadingIndex(), 4);
    const glm::vec3 cell = harness.Get("Cell5").GetTransform().Position();
    const glm::vec3 mask = LevelOf().spreadMask->GetTransform().Position();
    // Cell 5 lies at (0, 0) with a size of 1.1, so the mask is expected at (-0.55, -0.55).
    EXPECT_NEAR(mask.x, cell.x - 0.5f * LevelOf().cellSize.x, 0.001f);
    EXPECT_NEAR(mask.y, cell.y - 0.5f * LevelOf().cellSize.y, 0.001f);
    EXPECT_EQ(harness.Get("Cell5Paint").GetComponent<Engine::SpriteRenderer>()->MaskInteraction(),
              Engine::SpriteMaskInteraction::VisibleInsideMask)
        << "the paint shows only under the growing mask";
}

}  // namespace
