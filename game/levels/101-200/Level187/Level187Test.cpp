/*
 * Checks the ball rules on bare grids first, then plays the real level through a harness that
 * drags balls from cell to cell. The grid tests call the static rule functions directly and need
 * no scene. The scene tests open the level, let two frames pass, drag a ball, give its snap time
 * to finish, and then compare the ball's parent, position and sibling order with the target cell.
 * The helpers look the level up at each call, so a harness with an open level has to exist before
 * they are used.
 */
#include "game/levels/101-200/Level187/Level187.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level187;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using BallType = Level187::BallType;
using Grid = Level187::Grid;

constexpr int LEVEL_ID = 187;
constexpr const char* WHOOSH_SFX = "187_Whoosh_Short";
// Largest distance, in world units, at which a ball still counts as resting on its cell.
constexpr float AT = 0.01f;

Level187& LevelOf() {
    return Plumwick::Testing::TheComponent<Level187>();
}

// Cells not listed keep the value-initialised BallType, which the rules have to read as empty. If
// a cell is listed twice the last entry wins. Cell numbers are not range-checked, so keep them
// within 0 to 24.
Grid GridOf(const std::vector<std::pair<int, BallType>>& balls) {
    Grid grid{};
    for (const auto& [cell, type] : balls) {
        grid[static_cast<size_t>(cell)] = type;
    }
    return grid;
}

// --- The rules, on small grids ---

struct RulesCase {
    const char* name;
    std::vector<std::pair<int, BallType>> balls;
    bool noNearRed;
    bool yellowNeedsYellow;
    bool blueNoPurple;
};

class Level187Rules : public ::testing::TestWithParam<RulesCase> {};

// The combined check is compared with the three expectations joined by AND, so a table row states
// the single rules and nothing more.
TEST_P(Level187Rules, EachRuleLooksAtTheEightNeighboursOnly) {
    const RulesCase& rules = GetParam();
    const Grid grid = GridOf(rules.balls);
    EXPECT_EQ(Level187::Rule_NoNearRed(grid), rules.noNearRed);
    EXPECT_EQ(Level187::Rule_YellowNeedsYellow(grid), rules.yellowNeedsYellow);
    EXPECT_EQ(Level187::Rule_BlueNoPurple(grid), rules.blueNoPurple);
    EXPECT_EQ(Level187::RulesHold(grid), rules.noNearRed && rules.yellowNeedsYellow && rules.blueNoPurple);
}

constexpr BallType Y = BallType::Yellow;
constexpr BallType B = BallType::Blue;
constexpr BallType R = BallType::Red;
constexpr BallType P = BallType::Purple;

// Cells count row by row through a grid five wide, so cell n is row n / 5, column n % 5. Cell 0
// touches 1, 5 and 6, which is why the corner red fails with a ball in 6 but passes with balls in
// 2, 3 and 10. Cells 24 (row 4, column 4) and 18 (row 3, column 3) touch diagonally.
INSTANTIATE_TEST_SUITE_P(
    SmallGrids, Level187Rules,
    ::testing::Values(
        RulesCase{"Empty", {}, true, true, true},
        RulesCase{"RedInACornerWithADiagonalNeighbour", {{0, R}, {6, B}}, false, true, true},
        RulesCase{"TwoRedsSideBySide", {{12, R}, {13, R}}, false, true, true},
        RulesCase{"RedWithAGapAroundIt", {{0, R}, {2, Y}, {3, Y}, {10, P}}, true, true, true},
        RulesCase{"LoneYellow", {{12, Y}}, true, false, true},
        RulesCase{"YellowBesideOnlyABlue", {{12, Y}, {13, B}}, true, false, true},
        RulesCase{"YellowsOnTheDiagonal", {{12, Y}, {18, Y}}, true, true, true},
        // The end of one row does not touch the start of the next.
        RulesCase{"YellowsAcrossTheRowEnd", {{4, Y}, {5, Y}}, true, false, true},
        RulesCase{"BlueTouchingPurpleDiagonally", {{24, B}, {18, P}}, true, true, false},
        RulesCase{"BlueAndPurpleTwoApart", {{10, B}, {12, P}}, true, true, true},
        RulesCase{"PurpleNextToPurpleAndBlueNextToBlue", {{0, P}, {1, P}, {3, B}, {4, B}}, true, true, true}),
    [](const ::testing::TestParamInfo<RulesCase>& info) { return info.param.name; });

// Whole vectors are compared, so the ascending order matters as much as the content. Cell 10 opens
// row 2: its list must leave out 4, 9 and 14, which are close in number but sit at the far end of
// a row.
TEST(Level187Test, NeighboursAreTheCellsAroundRowAboveFirst) {
    EXPECT_EQ(Level187::GetNeighbours(0), (std::vector<int>{1, 5, 6}));
    EXPECT_EQ(Level187::GetNeighbours(4), (std::vector<int>{3, 8, 9}));
    EXPECT_EQ(Level187::GetNeighbours(22), (std::vector<int>{16, 17, 18, 21, 23}));
    EXPECT_EQ(Level187::GetNeighbours(12), (std::vector<int>{6, 7, 8, 11, 13, 16, 17, 18}));
    EXPECT_EQ(Level187::GetNeighbours(10), (std::vector<int>{5, 6, 11, 15, 16}));
}

// --- In the scene ---

glm::vec3 CellAt(int cell) {
    return LevelOf()._cells[static_cast<size_t>(cell)]->GetTransform().Position();
}

// Compares the ball's parent transform with those of the cells, so it tests the scene tree and not
// the level's own bookkeeping. A ball under no cell gives -1, which matches no expected cell.
int CellOf(const std::string& ball, LevelHarness& harness) {
    const Engine::Transform* parent = harness.Get(ball).GetTransform().Parent();
    for (size_t i = 0; i < LevelOf()._cells.size(); ++i) {
        if (parent == &LevelOf()._cells[i]->GetTransform()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The 0.3 seconds must outlast the snap or swap, as the callers expect the balls at rest straight
// after.
void DropAt(LevelHarness& harness, const std::string& ball, const glm::vec3& to) {
    harness.DragThrough({harness.Get(ball).GetTransform().Position(), to});
    harness.RunFor(0.3);
}

void ExpectRestingIn(LevelHarness& harness, const std::string& ball, int cell) {
    EXPECT_EQ(CellOf(ball, harness), cell) << ball;
    EXPECT_LT(glm::distance(harness.Get(ball).GetTransform().Position(), CellAt(cell)), AT) << ball;
    EXPECT_EQ(harness.Get(ball).GetTransform().GetSiblingIndex(), 0) << ball << " is its cell's first child";
}

class Level187Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level187Solve, MovingTheBallsUntilAllThreeRulesHoldWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    ASSERT_FALSE(Level187::RulesHold(LevelOf().ReadGrid())) << "the start breaks the rules";
    // The order keeps a rule broken until the last ball lands, because the loop expects the level
    // to be still open before each move. At the end red in 24 has 18, 19 and 23 empty around it,
    // the yellows touch in 0 and 1, and the blues in 3 and 4 are clear of the purples in 10 and
    // 15.
    const std::vector<std::pair<const char*, int>> moves = {{"Red1", 24},   {"Yellow1", 0}, {"Yellow2", 1},
                                                            {"Blue1", 3},   {"Blue2", 4},   {"Purple1", 10},
                                                            {"Purple2", 15}};
    for (const auto& [ball, cell] : moves) {
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        EXPECT_FALSE(LevelOf().IsOver()) << "before " << ball;
        // Lets go about 0.36 units off the cell's centre, so the ball can rest within AT only if
        // the snap pulls it in.
        harness.DragThrough(
            {harness.Get(ball).GetTransform().Position(), CellAt(cell) + glm::vec3(0.3f, 0.2f, 0.0f)});
        harness.Frames(1);
        EXPECT_FALSE(LevelOf().IsOver()) << "the rules are read once the ball has arrived";
        harness.RunFor(LevelOf()._snapDuration + 0.1);
        ExpectRestingIn(harness, ball, cell);
    }
    EXPECT_TRUE(Level187::RulesHold(LevelOf().ReadGrid()));
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level187Solve, ::testing::Values("en", "ar"));

struct DropCase {
    const char* name;
    // Yellow1 starts in cell 6, Blue1 beside it in cell 7.
    int cell;
    glm::vec3 offset;
    float snapRadius;
    int yellowEndsIn;
    int blueEndsIn;
    // Expected count of the swap sound and of the soft haptic alike; it is 1 just for the drop on
    // an occupied cell.
    size_t whooshes;
};

class Level187Drop : public ::testing::TestWithParam<DropCase> {};

TEST_P(Level187Drop, ADropMovesSwapsOrSnapsBack) {
    const DropCase& drop = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    ASSERT_EQ(CellOf("Yellow1", harness), 6);
    LevelOf()._snapRadius = drop.snapRadius;
    // Forgets sounds played while the level opened, so the count below belongs to this drop.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;
    DropAt(harness, "Yellow1", CellAt(drop.cell) + drop.offset);
    ExpectRestingIn(harness, "Yellow1", drop.yellowEndsIn);
    ExpectRestingIn(harness, "Blue1", drop.blueEndsIn);
    // The level's own record has to agree with the scene tree. Yellow1 is the first entry of
    // _balls.
    EXPECT_EQ(LevelOf()._balls[0].CurrentCell.Get(),
              LevelOf()._cells[static_cast<size_t>(drop.yellowEndsIn)].Get());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH_SFX).size(), drop.whooshes);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::SoftImpact), drop.whooshes);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, Level187Drop,
    ::testing::Values(DropCase{"OnAnEmptyCell", 0, {0.0f, 0.0f, 0.0f}, 2.0f, 0, 7, 0},
                      DropCase{"NearAnEmptyCell", 2, {0.3f, -0.25f, 0.0f}, 2.0f, 2, 7, 0},
                      DropCase{"OnAnOccupiedCell", 7, {0.0f, 0.0f, 0.0f}, 2.0f, 7, 6, 1},
                      DropCase{"OnItsOwnCell", 6, {0.2f, 0.3f, 0.0f}, 2.0f, 6, 7, 0},
                      DropCase{"OutsideTheGrid", 22, {0.0f, -0.9f, 0.0f}, 2.0f, 6, 7, 0},
                      DropCase{"BeyondTheSnapRadius", 0, {0.52f, -0.52f, 0.0f}, 0.5f, 6, 7, 0},
                      DropCase{"JustWithinTheSnapRadius", 0, {0.3f, -0.3f, 0.0f}, 0.5f, 0, 7, 0}),
    [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

}  // namespace
