/*
 * Checks the puzzle in two layers. The parameterised cases call the static rule and snap functions
 * on hand-made records, with no scene at all. The remaining tests open the level in a harness,
 * drag and tap shapes as a player would, and compare the level's records with what the scene
 * shows. Those helpers look the level up afresh through LevelOf, so a harness with an open level
 * has to exist before any of them is called. Timing matters throughout, because snaps and returns
 * take time and the win check waits for them.
 */
#include "game/levels/101-200/Level152/Level152.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level152;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Type = Level152::ShapeType;
using Color = Level152::ShapeColor;

constexpr int LEVEL_ID = 152;
// These have to equal the names the scene registers, or the play counts below would not find the
// sounds.
constexpr const char* PLACE_SFX = "152_Place";
constexpr const char* RETURN_SFX = "152_Return";

// ---- The rules, on records alone ----

struct Piece {
    Type type;
    Color color;
};

// A board of `columns` columns filled row by row; an empty entry leaves its cell free.
struct Board {
    // Linked from cell to shape only: currentShape is set, while the shapes' own currentCell stays
    // NONE.
    std::vector<Level152::GridCell> cells;
    std::vector<Level152::Shape> shapes;

    // `columns` must not be zero, as it divides the index. With 2 columns, entry 3 lands in row 3
    // / 2 = 1 and column 3 % 2 = 1.
    Board(int columns, const std::vector<std::optional<Piece>>& pieces) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            Level152::GridCell cell;
            cell.rowIndex = static_cast<int>(i) / columns;
            cell.columnIndex = static_cast<int>(i) % columns;
            if (pieces[i]) {
                Level152::Shape shape;
                shape.shapeType = pieces[i]->type;
                shape.shapeColor = pieces[i]->color;
                shape.edgeCount = Level152::EdgeCountOf(shape.shapeType);
                // The size is read before the push, so it is the index the new shape is about to
                // get. Free cells use up no index: with entry 1 empty, the shape of entry 2 gets
                // index 1.
                cell.currentShape = static_cast<int>(shapes.size());
                cell.isOccupied = true;
                shapes.push_back(shape);
            }
            cells.push_back(cell);
        }
    }
};

// There is no white piece with edges here. The white circle serves as a filler that occupies a
// cell and adds nothing to any total.
constexpr Piece PINK_SQUARE{Type::Square, Color::Pink};
constexpr Piece PINK_TRIANGLE{Type::Triangle, Color::Pink};
constexpr Piece PINK_CIRCLE{Type::Circle, Color::Pink};
constexpr Piece BLUE_SQUARE{Type::Square, Color::Blue};
constexpr Piece BLUE_TRIANGLE{Type::Triangle, Color::Blue};
constexpr Piece WHITE_CIRCLE{Type::Circle, Color::White};

// One board with its rules and the verdict expected of it. `what` is printed on failure, since the
// generated test names carry just a number.
struct RuleCase {
    const char* what;
    // Two columns, filled row by row.
    std::vector<std::optional<Piece>> pieces;
    std::vector<Level152::RowConstraint> rows;
    std::vector<Level152::ColumnConstraint> columns;
    bool solved;
};

// An empty fixture whose sole purpose is to give the test its parameter type.
class Level152Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(Level152Rules, AFullBoardIsSolvedWhenEveryRuleCountsItsColoursEdges) {
    const RuleCase& c = GetParam();
    const Board board(2, c.pieces);
    EXPECT_EQ(Level152::IsSolved(board.cells, board.shapes, c.rows, c.columns), c.solved) << c.what;
}

// The case with one broken rule shows that all rules are needed. Row 0 has its blue 3, column 0
// has its blue 3 + 4 = 7, but column 1 holds a pink square and a pink circle, 4 + 0 = 4 where 3 is
// asked, so the board is not solved.
INSTANTIATE_TEST_SUITE_P(Boards, Level152Rules,
                         ::testing::Values(RuleCase{"a square and a triangle of the colour make 7",
                                                    {PINK_SQUARE, PINK_TRIANGLE, BLUE_SQUARE, WHITE_CIRCLE},
                                                    {{0, Color::Pink, 7}},
                                                    {},
                                                    true},
                                           RuleCase{"a total of 0 is met by a row of circles of that colour",
                                                    {PINK_CIRCLE, PINK_CIRCLE, BLUE_SQUARE, BLUE_SQUARE},
                                                    {{0, Color::Pink, 0}},
                                                    {},
                                                    true},
                                           RuleCase{
                                               "a total of 0 is met by a row holding none of that colour",
                                               {BLUE_SQUARE, WHITE_CIRCLE, PINK_SQUARE, PINK_SQUARE},
                                               {{0, Color::Pink, 0}},
                                               {},
                                               true},
                                           RuleCase{"a circle changes no total",
                                                    {PINK_SQUARE, PINK_CIRCLE, BLUE_SQUARE, BLUE_SQUARE},
                                                    {{0, Color::Pink, 4}},
                                                    {},
                                                    true},
                                           RuleCase{"shapes of other colours add nothing",
                                                    {PINK_TRIANGLE, BLUE_SQUARE, BLUE_SQUARE, BLUE_SQUARE},
                                                    {{0, Color::Pink, 7}},
                                                    {},
                                                    false},
                                           RuleCase{"a rule counts its own row only",
                                                    {PINK_TRIANGLE, BLUE_SQUARE, PINK_SQUARE, BLUE_SQUARE},
                                                    {{0, Color::Pink, 7}},
                                                    {},
                                                    false},
                                           RuleCase{"a column rule counts down its column",
                                                    {BLUE_TRIANGLE, PINK_SQUARE, BLUE_SQUARE, PINK_CIRCLE},
                                                    {},
                                                    {{0, Color::Blue, 7}, {1, Color::Pink, 4}},
                                                    true},
                                           RuleCase{"one broken column rule is enough to fail",
                                                    {BLUE_TRIANGLE, PINK_SQUARE, BLUE_SQUARE, PINK_CIRCLE},
                                                    {{0, Color::Blue, 3}},
                                                    {{0, Color::Blue, 7}, {1, Color::Pink, 3}},
                                                    false},
                                           RuleCase{"no rules: a full board is enough",
                                                    {PINK_SQUARE, PINK_SQUARE, PINK_SQUARE, PINK_SQUARE},
                                                    {},
                                                    {},
                                                    true},
                                           RuleCase{"a free cell is never solved, rules met or not",
                                                    {PINK_SQUARE, std::nullopt, BLUE_SQUARE, BLUE_SQUARE},
                                                    {{0, Color::Pink, 4}},
                                                    {},
                                                    false}));

// An empty optional in freeCentres stands for a taken cell. It keeps its place in the list, so
// `expected` is an index into all cells and not just the free ones.
struct SnapCase {
    const char* what;
    std::vector<std::optional<glm::vec3>> freeCentres;
    glm::vec3 point;
    int expected;
};

class Level152Snap : public ::testing::TestWithParam<SnapCase> {};

// The snap distance is passed as 1.0 here, so these cases do not depend on the level's own
// setting.
TEST_P(Level152Snap, TheClosestFreeCellStrictlyWithinTheSnapDistanceTakesTheShape) {
    const SnapCase& c = GetParam();
    EXPECT_EQ(Level152::NearestFreeCell(c.freeCentres, c.point, 1.0f), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Drops, Level152Snap,
    ::testing::Values(
        SnapCase{
            "the closest of several in range", {glm::vec3{0, 0, 0}, glm::vec3{1, 0, 0}}, {0.6f, 0, 0}, 1},
        SnapCase{"a cell at exactly the snap distance is out of range", {glm::vec3{1, 0, 0}}, {0, 0, 0}, -1},
        SnapCase{"a taken cell is passed over", {std::nullopt, glm::vec3{0.9f, 0, 0}}, {0, 0, 0}, 1},
        SnapCase{"on equal distances the earlier cell stays",
                 {glm::vec3{-0.5f, 0, 0}, glm::vec3{0.5f, 0, 0}},
                 {0, 0, 0},
                 0},
        SnapCase{"depth counts too", {glm::vec3{0, 0, 1.2f}}, {0, 0, 0}, -1},
        SnapCase{"no free cell at all", {std::nullopt, std::nullopt}, {0, 0, 0}, -1}));

// ---- The level, played ----

Level152& LevelOf() {
    return Plumwick::Testing::TheComponent<Level152>();
}

// Returns the live transform, so a position read through it is the shape's position at that
// moment.
Engine::Transform& ShapeRoot(int shape) {
    return *LevelOf().shapes[static_cast<size_t>(shape)].shapeRoot;
}

// Searches by row and column rather than computing an index, so the tests do not rely on the order
// of the cell list.
glm::vec3 CellCentre(int row, int column) {
    for (const Level152::GridCell& cell : LevelOf().gridCells) {
        if (cell.rowIndex == row && cell.columnIndex == column) {
            return cell.cellRoot->Position();
        }
    }
    // A wrong row or column ends the test here instead of yielding a made-up position that might
    // pass.
    throw std::logic_error("no such cell");
}

// Drags the shape to the point, lets go and waits out any snap or return.
void DropAt(LevelHarness& harness, int shape, const glm::vec3& point, double wait = 0.5) {
    // The drag starts at the shape's present position, so it works from the tray and from wherever
    // an earlier drop left the shape. The default wait of 0.5 s outlasts the 0.3 s snap.
    harness.DragThrough({ShapeRoot(shape).Position(), point});
    harness.RunFor(wait);
}

// Counts since the record was last cleared, which is why the tests clear it before the part they
// measure.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// The scene's solution, row by row: shape indices.
constexpr int SOLUTION[4][3] = {{0, 5, 11}, {4, 2, 3}, {8, 7, 1}, {10, 6, 9}};

// The parameter is the language the level is opened in.
class Level152Solve : public ::testing::TestWithParam<const char*> {};

// Plays the whole solution and checks the level after each drop, so a fault shows at the shape
// that caused it and not just as a missing win at the end.
TEST_P(Level152Solve, EveryCellFilledWithEveryRuleMetWinsWhenTheLastSnapEnds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The starting state: dragging is the way onto the grid, so the tap is off and the ring is
    // fully visible.
    for (const Level152::Shape& shape : LevelOf().shapes) {
        EXPECT_FALSE(shape.toucher->isActive) << "off the grid a shape is not tapped";
        EXPECT_EQ(shape.ringShapeRenderer->GetColor().a, 1.0f);
    }
    // Created before the first drop so that all twelve impacts are counted, and kept alive until
    // the count is read.
    HapticsOn haptics;
    Engine::Audio::Silent().ClearRecord();
    int placed = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int index = SOLUTION[row][column];
            // Asked before each drop, the last one included, so eleven placed shapes must not
            // count as a win.
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
            EXPECT_FALSE(LevelOf().HasWon());
            // Let go a little off the centre: the snap puts it right.
            DropAt(harness, index, CellCentre(row, column) + glm::vec3{0.3f, -0.2f, 0.0f});
            ++placed;
            // Follows the links both ways, from shape to cell and back, because the level has to
            // keep the two records in step.
            const Level152::Shape& shape = LevelOf().shapes[static_cast<size_t>(index)];
            const Level152::GridCell& cell = LevelOf().gridCells[static_cast<size_t>(shape.currentCell)];
            EXPECT_EQ(cell.rowIndex, row);
            EXPECT_EQ(cell.columnIndex, column);
            EXPECT_EQ(cell.currentShape, index);
            // The outline vanishes under a placed shape, while the cell's root stays usable as a
            // position.
            EXPECT_FALSE(cell.outlineRenderer->GetSceneObject().ActiveInHierarchy());
            // A triangle rests 0.1 below the cell's centre, the other shapes exactly on it.
            const float drop = shape.shapeType == Type::Triangle ? 0.1f : 0.0f;
            EXPECT_LT(
                glm::length(ShapeRoot(index).Position() - (CellCentre(row, column) - glm::vec3{0, drop, 0})),
                1e-3f)
                << "shape " << index;
            // Placing swaps the controls: the ring is gone, dragging is off and tapping is on, so
            // the way off the grid is a tap.
            EXPECT_EQ(shape.ringShapeRenderer->GetColor().a, 0.0f);
            EXPECT_FALSE(shape.dragger->isActive);
            EXPECT_TRUE(shape.toucher->isActive);
            // One sound for each placement so far, neither missed nor doubled.
            EXPECT_EQ(Plays(PLACE_SFX), static_cast<size_t>(placed));
        }
    }
    // One light impact for each of the twelve placements.
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 12u);
    EXPECT_TRUE(LevelOf().HasWon());
    // The win is already decided here. The level still needs time before it reports its finish,
    // and 6 s is the limit for that.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level152Solve, ::testing::Values("en", "ar"));

// Goes through a full but wrong grid, the return of a shape by tap, and the repair that wins. It
// covers the state a shape and its cell must go back to, which the straight solution does not
// reach.
TEST(Level152Test, AFullGridBreakingARuleWaitsAndATapSendsAShapeHomeUntilTheRightOneSnaps) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The solution with the two pink squares (0 and 1) swapped for the white ones (8 and 9): every
    // cell full, the top row's pink rule broken.
    int grid[4][3];
    // Copies the table as one run of 12 ints, so SOLUTION itself stays unchanged for the other
    // test.
    std::copy(&SOLUTION[0][0], &SOLUTION[0][0] + 12, &grid[0][0]);
    // Shapes 8 and 0 trade places within the first column. The top row then has no pink edges
    // where 4 are asked, and the third row no white ones where 4 are asked. The first column still
    // holds both squares, so its white total of 7 is unaffected.
    grid[0][0] = 8;
    grid[2][0] = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            DropAt(harness, grid[row][column], CellCentre(row, column));
        }
    }
    // Confirms that the grid is really full, so the missing win below is down to the rules and not
    // to a free cell.
    for (const Level152::GridCell& cell : LevelOf().gridCells) {
        EXPECT_TRUE(cell.isOccupied);
    }
    EXPECT_FALSE(LevelOf().HasWon());
    // An empty result means the level had not finished after another second.
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);

    // A tap on the white square in the corner squeezes it and sends it home, freeing its cell.
    Engine::Audio::Silent().ClearRecord();
    // A reference into the level's list, so the checks below read the shape's state after the tap
    // and not a copy from before it.
    const Level152::Shape& white = LevelOf().shapes[8];
    harness.Tap(harness.ScreenPointOfWorld(ShapeRoot(8).Position()));
    // Two frames let the tap take effect while the squeeze, 0.1 s long, is still under way.
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().IsShapeMoving());
    EXPECT_LT(ShapeRoot(8).LocalScale().x, 1.0f) << "squeezed first";
    EXPECT_EQ(Plays(RETURN_SFX), 1u);
    // The squeeze and the move home last 0.1 s and 0.4 s, so this wait reaches the end of both.
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().IsShapeMoving());
    // Position, scale, links, ring and controls all have to be back as they were in the tray. If
    // one were left over, the shape could not be placed a second time.
    EXPECT_LT(glm::length(ShapeRoot(8).Position() - white.initialPosition), 1e-3f);
    EXPECT_NEAR(ShapeRoot(8).LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(white.isPlacedOnGrid);
    EXPECT_EQ(white.currentCell, Level152::NONE);
    EXPECT_EQ(white.ringShapeRenderer->GetColor().a, 1.0f);
    EXPECT_TRUE(white.dragger->isActive);
    EXPECT_FALSE(white.toucher->isActive);
    // Index 0 is the top left cell, the one shape 8 was dropped into.
    const Level152::GridCell& corner = LevelOf().gridCells[0];
    EXPECT_FALSE(corner.isOccupied);
    EXPECT_TRUE(corner.outlineRenderer->GetSceneObject().ActiveInHierarchy());

    // The pink square, tapped out of its wrong cell, goes into the corner, the white one into the
    // cell it left.
    harness.Tap(harness.ScreenPointOfWorld(ShapeRoot(0).Position()));
    // Lets the return finish first, because a drop made while a shape is moving is not taken up.
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().HasWon()) << "a tap-return never wins";
    // This fills eleven cells, so there is still no result to expect.
    DropAt(harness, 0, CellCentre(0, 0));
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // The wait of 0.1 s is shorter than the 0.3 s snap. The grid is complete on record by now, but
    // the shape has not yet arrived.
    DropAt(harness, 8, CellCentre(2, 0), 0.1);
    EXPECT_FALSE(LevelOf().HasWon()) << "the check waits for the snap to end";
    // Together with the 0.1 s before, this passes the end of the snap, and the win has to follow
    // without further input.
    harness.RunFor(0.4);
    EXPECT_TRUE(LevelOf().HasWon());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Covers the two drops that place nothing: one out of range, which returns the shape, and one made
// while another shape moves, which leaves it lying.
TEST(Level152Test, ADropAwayFromTheGridGoesHomeSilentlyAndADropDuringAMoveStaysPut) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::Audio::Silent().ClearRecord();
    // Taken before the drag, as the position to compare with afterwards.
    const glm::vec3 home = ShapeRoot(4).Position();
    // Beside the grid, farther than the snap distance from every cell.
    DropAt(harness, 4, {2.3f, -1.9f, 0.0f});
    // The closest cell centre is the lower right one at (0.55, -1.35). It is about 1.83 away, well
    // beyond the snap distance of 1, so the shape has to travel back.
    EXPECT_LT(glm::length(ShapeRoot(4).Position() - home), 1e-3f);
    EXPECT_FALSE(LevelOf().shapes[4].isPlacedOnGrid);
    // The sum covers both sounds, so neither the placing nor the returning one may have played.
    EXPECT_EQ(Plays(PLACE_SFX) + Plays(RETURN_SFX), 0u);

    // Shape 4 snaps; shape 5 let go while that snap still runs is left where it was released.
    DropAt(harness, 4, CellCentre(1, 0), 0.0);
    // The 0.0 wait above leaves shape 4 in mid-snap. The release point is 0.4 beside shape 5's
    // home, so staying there can be told apart from going home.
    const glm::vec3 release = ShapeRoot(5).Position() + glm::vec3{0.4f, 0.0f, 0.0f};
    harness.DragThrough({ShapeRoot(5).Position(), release});
    // If the snap had already ended, the checks below would say nothing about a drop during a
    // move, so the test stops here.
    ASSERT_TRUE(LevelOf().IsShapeMoving());
    harness.RunFor(0.6);
    // After 0.6 s the snap is long over, and shape 5 has still neither returned nor been placed.
    EXPECT_LT(glm::length(ShapeRoot(5).Position() - release), 1e-3f);
    EXPECT_FALSE(LevelOf().shapes[5].isPlacedOnGrid);
    EXPECT_TRUE(LevelOf().shapes[4].isPlacedOnGrid);
}

}  // namespace
