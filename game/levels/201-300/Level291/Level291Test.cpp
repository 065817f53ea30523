/*
 * Checks Level291 twice over: its Judge rule directly on lists of counts, and the built level
 * through taps on marks found by name. The played tests cover a straight win and a failed try that
 * must rebuild the grid and still be winnable.
 */
#include "game/levels/201-300/Level291/Level291.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level291;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Verdict = Level291::Verdict;

constexpr int LEVEL_ID = 291;

Level291& LevelOf() {
    return Plumwick::Testing::TheComponent<Level291>();
}

// Takes indexes from 0 and adds 1 to each for the scene's names, so row 0, column 1 taps Mark12.
void TapMark(LevelHarness& harness, int row, int col) {
    harness.Tap("Mark" + std::to_string(row + 1) + std::to_string(col + 1));
    harness.Frames(2);
}

// No line falls below its number on the way: the rows go 2 3 3, 2 2 3, 2 1 3 and end at 2 1 2,
// where the columns match as well.
void Solve(LevelHarness& harness) {
    TapMark(harness, 0, 1);
    TapMark(harness, 1, 0);
    TapMark(harness, 1, 2);
    TapMark(harness, 2, 1);
}

TEST(Level291Rules, ALineBelowItsNumberIsWrongAndEveryLineAtItsNumberSolves) {
    const std::vector<int> targets = {2, 1, 2};
    struct Case {
        const char* what;
        std::vector<int> rows, cols;
        Verdict verdict;
    };
    // Judge sees only the lists, so some cases use row and column totals that no real grid could
    // have together, such as rows adding up to 8 with columns adding up to 6.
    const Case cases[] = {
        {"full grid", {3, 3, 3}, {3, 3, 3}, Verdict::Playing},
        {"some lines above", {2, 3, 3}, {3, 2, 3}, Verdict::Playing},
        {"every line at its number", {2, 1, 2}, {2, 1, 2}, Verdict::Solved},
        {"a row below", {1, 3, 3}, {3, 3, 2}, Verdict::Wrong},
        {"a column below while a row reaches its number", {2, 3, 3}, {3, 0, 3}, Verdict::Wrong},
        {"rows right, a column above", {2, 1, 2}, {3, 1, 2}, Verdict::Playing},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level291::Judge(c.rows, c.cols, targets, targets), c.verdict) << c.what;
    }
}

TEST(Level291Test, TakingTheFourEdgeMiddlesWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    Solve(harness);
    EXPECT_TRUE(LevelOf().isGameEnded);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level291Test, ARowTakenBelowItsNumberDropsTheMarksAndRebuildsTheGrid) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Leaves the top row and the left column at 2 each, exactly on their numbers, so play goes on.
    TapMark(harness, 0, 0);
    EXPECT_FALSE(LevelOf().isGameEnded);
    TapMark(harness, 0, 1);  // the top row now holds one mark, under its 2
    EXPECT_TRUE(LevelOf().isGameEnded);
    TapMark(harness, 2, 2);  // ignored while the grid fails
    EXPECT_FALSE(LevelOf().touchableObjects[8].IsDestroyed);
    // The drop begins 0.6 seconds after the failure and the last mark falls without delay. After
    // about 0.4 of its 0.8 seconds the cubic ease has covered an eighth of 15 units, roughly 1.9,
    // which clears the 1.0 asked for below.
    harness.RunFor(1.0);
    EXPECT_LT(LevelOf().touchableObjects[8].Transform->Position().y,
              LevelOf().touchableObjects[8].StartPosition.y - 1.0f);

    // Brings the time since the failure to at least 2.0 seconds, past the rebuild at 0.6 + 1.12 =
    // 1.72.
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().isGameEnded);
    EXPECT_EQ(LevelOf().currentRowCounts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(LevelOf().currentColCounts, (std::vector<int>{3, 3, 3}));
    for (const Level291::TouchableObject& mark : LevelOf().touchableObjects) {
        EXPECT_FALSE(mark.IsDestroyed);
        EXPECT_LT(glm::distance(mark.Transform->Position(), mark.StartPosition), 1e-4f);
    }
    // Solving again shows that the rebuilt marks take taps and that the counts started afresh.
    Solve(harness);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

}  // namespace
