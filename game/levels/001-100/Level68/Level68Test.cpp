/*
 * Checks the grid rules on hand-made cells, then plays the built level by tapping its buttons and
 * running time forward. The played tests find objects by the names the scene gives them, and read
 * the outcome from the ball's position, its sprite and the level's state. Press waits long enough
 * for a step to end, while a bare Tap leaves it running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level68/Level68.h"
#include "game/levels/001-100/Level68/Level68_GridCell.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level68;
using Plumwick::Levels::Level68_GridCell;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Direction = Level68::MoveDirection;
using Outcome = Level68::StepOutcome;

constexpr int LEVEL_ID = 68;

Level68_GridCell& Cell(const char* name, glm::ivec2 position, bool walkable, bool start = false,
                       bool target = false) {
    Level68_GridCell& cell = Engine::SceneObject::Create(name).AddComponent<Level68_GridCell>();
    cell.Position = position;
    cell.isWalkable = walkable;
    cell.isStart = start;
    cell.isTarget = target;
    return cell;
}

TEST(Level68Rules, TheGridWalkStopsAtItsEdgeFailsOnWallsAndFindsTheTarget) {
    Plumwick::Testing::HeadlessEngine engine;
    // (0,0) S   (1,0) floor   (2,0) wall
    // (0,1) T   (1,1) S again, listed later
    const std::vector<const Level68_GridCell*> cells = {
        &Cell("First", {0, 0}, true, true), &Cell("Floor", {1, 0}, true),
        &Cell("Wall", {2, 0}, false),       &Cell("Target", {0, 1}, true, false, true),
        &Cell("Later", {1, 1}, true, true), &Cell("SamePlace", {1, 0}, false)};
    const Level68::GridMap grid = Level68::BuildGridMap(cells);
    EXPECT_EQ(grid.start, cells[4]) << "the later start cell counts";
    EXPECT_EQ(grid.target, cells[3]);
    EXPECT_EQ(grid.cells.size(), 5u) << "a second cell at one position is not added";

    struct Case {
        const char* what;
        glm::ivec2 from;
        Direction direction;
        Outcome outcome;
        const Level68_GridCell* cell;
    };
    // Moving right from First also proves the duplicate rule: had the unwalkable SamePlace
    // replaced Floor at (1, 0), the outcome would be Wall.
    const Case cases[] = {
        {"off the left edge", {0, 0}, Direction::Left, Outcome::OffGrid, nullptr},
        {"off the bottom edge", {1, 0}, Direction::Down, Outcome::OffGrid, nullptr},
        {"onto floor (the first cell of a place keeps it)",
         {0, 0},
         Direction::Right,
         Outcome::Walk,
         cells[1]},
        {"onto a wall", {1, 0}, Direction::Right, Outcome::Wall, cells[2]},
        {"onto the target", {0, 0}, Direction::Up, Outcome::Target, cells[3]},
        {"onto a start cell", {1, 0}, Direction::Up, Outcome::Walk, cells[4]},
    };
    for (const Case& c : cases) {
        const auto [cell, outcome] = Level68::Step(grid, c.from, c.direction);
        EXPECT_EQ(outcome, c.outcome) << c.what;
        EXPECT_EQ(cell, c.cell) << c.what;
    }
}

Level68& LevelOf() {
    return Plumwick::Testing::TheComponent<Level68>();
}

// The 0.3 s outlasts the 0.15 s step, so the next press is not ignored, yet it is shorter than the
// 0.8 s failure delay, so a failed ball is still waiting afterwards.
void Press(LevelHarness& harness, const char* button, int times = 1) {
    for (int i = 0; i < times; ++i) {
        harness.Tap(button);
        harness.RunFor(0.3);
    }
}

// The tolerance is tiny next to the 0.85 between cells, so neighbouring cells cannot be confused.
bool BallAt(LevelHarness& harness, const char* cell) {
    return glm::length(harness.Get("Ball").GetTransform().Position() -
                       harness.Get(cell).GetTransform().Position()) < 0.01f;
}

bool BallShown(LevelHarness& harness) {
    return harness.Get("BallView").GetComponent<Engine::SpriteRenderer>()->Enabled();
}

class Level68Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level68Test, TheButtonsAlongTheHiddenPathWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    ASSERT_TRUE(BallAt(harness, "Cell00"));
    EXPECT_TRUE(BallShown(harness));
    // Down from (0, 0) is (0, -1), which has no cell; the ball must also stay visible, as this is
    // no first move.
    Press(harness, "DownButton");
    EXPECT_TRUE(BallAt(harness, "Cell00")) << "off the grid nothing happens";
    EXPECT_TRUE(BallShown(harness));
    Press(harness, "RightButton", 4);
    EXPECT_FALSE(BallShown(harness)) << "hidden after the first move";
    EXPECT_TRUE(BallAt(harness, "Cell40"));
    // Three steps up from (4, 0) reach (4, 3), one short of the target at (4, 4), so the level
    // must not be finished yet.
    Press(harness, "UpButton", 3);
    EXPECT_FALSE(harness.RunUntilFinished(0.05).has_value());
    Press(harness, "UpButton");
    EXPECT_TRUE(BallAt(harness, "Cell44"));
    EXPECT_TRUE(BallShown(harness)) << "shown again at the win";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// The winning walk is run in both languages, as the level is opened with the value given here.
INSTANTIATE_TEST_SUITE_P(EnglishAndTurkish, Level68Test, ::testing::Values("en", "tr"));

TEST(Level68Test, AWallCellPutsTheBallBackAtTheStartAsTheResetButtonDoesDuringAMove) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Press(harness, "RightButton");
    // Up from (1, 0) is (1, 1), a wall in the scene's map.
    Press(harness, "UpButton");
    EXPECT_TRUE(BallAt(harness, "Cell10")) << "a wall stops the ball";
    EXPECT_TRUE(LevelOf().IsFailing());
    Press(harness, "RightButton");
    EXPECT_TRUE(BallAt(harness, "Cell10")) << "no move while failing";
    // Two presses have used up 0.6 s since the wall, so this brings it to 1.2 s, past the 0.8 s
    // delay.
    harness.RunFor(0.6);
    EXPECT_TRUE(BallAt(harness, "Cell00"));
    EXPECT_TRUE(BallShown(harness));
    EXPECT_FALSE(LevelOf().IsFailing());

    Press(harness, "UpButton", 2);
    // Tapped without the wait of Press, so the step from (0, 2) to (0, 3) is still running when
    // reset is pressed.
    harness.Tap("UpButton");
    ASSERT_TRUE(LevelOf().IsMoving());
    harness.Tap("ResetButton");
    // Far longer than a step: had the old tween survived, its end would have made (0, 3) the
    // current cell by now.
    harness.RunFor(0.5);
    EXPECT_TRUE(BallAt(harness, "Cell00")) << "the step's end never comes";
    EXPECT_EQ(LevelOf().CurrentCell(), harness.Get("Cell00").GetComponent<Level68_GridCell>());
    EXPECT_TRUE(BallShown(harness));
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
