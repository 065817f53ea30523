/*
 * Checks the board level both by playing it and by calling its grid rules directly. The first two
 * tests drag pieces through the harness, wait for the snaps and compare cells, sounds, haptics and
 * the finish; the last two open the same level but feed points and layouts straight to WorldToGrid
 * and IsSquareCornered. The helpers look up the live level on each call, so a harness must have
 * opened it first.
 */
#include "game/levels/201-300/Level218/Level218.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level218;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Type = Level218::ObjectType;

constexpr int LEVEL_ID = 218;
constexpr const char* PLACE_SFX = "218_Chess_Piece_Place";
// Longer than a snap.
constexpr double SETTLE_SECONDS = 0.3;

Level218& LevelOf() {
    return Plumwick::Testing::TheComponent<Level218>();
}

// Counts the plays of the place sound so far, so a test can compare it with its number of drops.
size_t Places() {
    return Engine::Audio::Silent().PlaysOf(PLACE_SFX).size();
}

// An unknown name throws, so a misspelt piece fails the test at once instead of checking the wrong
// one.
Level218::DraggableObject& Piece(const std::string& name) {
    for (Level218::DraggableObject& piece : LevelOf()._draggableObjects) {
        if (piece.SceneNode->Name() == name) {
            return piece;
        }
    }
    throw std::logic_error("no piece " + name);
}

glm::vec3 At(const std::string& name) {
    return Piece(name).SceneNode->GetTransform().Position();
}

// The piece picked up where it rests, let go over the world point, and its snap waited out.
void DropAt(LevelHarness& harness, const std::string& name, const glm::vec3& point) {
    // The drag starts from the piece's current position, so drops of one piece can follow each
    // other without the test tracking where it stands.
    harness.DragThrough({At(name), point});
    harness.RunFor(SETTLE_SECONDS);
}

void DropOn(LevelHarness& harness, const std::string& name, glm::ivec2 cell) {
    DropAt(harness, name, LevelOf().GridToWorld(cell));
}

// Compares the logical cell and the node's position separately, because GridPosition changes at
// the drop while the node arrives only when the snap ends.
void ExpectOnCell(const std::string& name, glm::ivec2 cell) {
    EXPECT_EQ(Piece(name).GridPosition, cell) << name;
    const glm::vec3 centre = LevelOf().GridToWorld(cell);
    EXPECT_NEAR(At(name).x, centre.x, 1e-4f) << name;
    EXPECT_NEAR(At(name).y, centre.y, 1e-4f) << name;
}

// Plays the shortest kind of win: Triangle1 leaves (1, 1), the square takes the corner (0, 0), and
// three balls fill the cells around it.
TEST(Level218Test, ClearingACornerAndRingingTheSquareWithBallsWinsARealThirdOfASecondAfterTheSnap) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // After these four moves (1, 1) is still empty, so none of them may complete the level.
    const struct {
        const char* piece;
        glm::ivec2 cell;
    } moves[] = {{"Triangle1", {1, 2}}, {"Square", {0, 0}}, {"Ball1", {1, 0}}, {"Ball2", {0, 1}}};
    for (const auto& move : moves) {
        DropOn(harness, move.piece, move.cell);
        ExpectOnCell(move.piece, move.cell);
        EXPECT_FALSE(LevelOf().IsLevelCompleted()) << move.piece;
    }
    // Dragged without the settling time of DropOn, to look at the level while the last snap is
    // still under way.
    harness.DragThrough({At("Ball3"), LevelOf().GridToWorld({1, 1})});
    EXPECT_FALSE(LevelOf().IsLevelCompleted()) << "judged only once the snap ends";
    // 0.25 seconds outlast the snap of 0.2 but not the further 0.3 before the win, so the level is
    // completed and not yet over.
    harness.RunFor(0.25);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    ExpectOnCell("Ball3", {1, 1});
    EXPECT_EQ(Places(), 5u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), 5u);
    for (const Level218::DraggableObject& piece : LevelOf()._draggableObjects) {
        EXPECT_FALSE(piece.Dragger->isActive) << piece.SceneNode->Name();
        // Outlines rest at scale 0, so a scale above 0.05 shows that the flash is running, on the
        // pieces that were never moved as well.
        EXPECT_GT(piece.OutlineAnimation->GetTransform().LocalScale().x, 0.05f)
            << "flashing: " << piece.SceneNode->Name();
    }
    EXPECT_FALSE(LevelOf().IsOver());
    // Brings the time since the drop to 0.55 seconds, past the 0.5 at which Win is called.
    harness.RunFor(Level218::WIN_AFTER);
    EXPECT_TRUE(LevelOf().IsOver());

    // Locked: a drag moves nothing any more.
    harness.DragThrough({At("Ball4"), LevelOf().GridToWorld({4, 4})});
    // Ball4 has not been moved in this test, so its cell is still the one from the scene's layout.
    ExpectOnCell("Ball4", {2, 4});
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level218Test, ADropOffTheBoardOrOnAnotherPieceGoesBackToItsCellWithTheClickOfAnyDrop) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    const Level218& level = LevelOf();
    // The rows run in order on one board, so each starts from where the earlier ones left the
    // pieces: Ball1 is sent back to (2, 0) and can be used again. The last row aims 0.4 cells off
    // the centre of (4, 4), at (4.4, 3.6), which still rounds to (4, 4).
    const struct {
        const char* piece;
        glm::vec3 drop;
        glm::ivec2 lands;
    } drops[] = {
        {"Ball1", level.GridToWorld({2, 2}), {2, 0}},                                // on the square
        {"Triangle2", level.GridToWorld({4, 2}), {3, 1}},                            // on a ball
        {"Ball3", level.GridToWorld({5, 2}), {4, 2}},                                // right of the board
        {"Ball1", level.GridToWorld({2, -1}), {2, 0}},                               // below it
        {"Ball1", level.GridToWorld({2, 0}) + glm::vec3(0.3f, 0.2f, 0.0f), {2, 0}},  // its own cell
        {"Triangle4", level.GridToWorld({4, 4}) + glm::vec3(0.4f, -0.4f, 0.0f), {4, 4}},  // a free cell
    };
    // Goes up by one for every row, refused or not, because each drop ends in a snap with one
    // sound and one haptic.
    size_t count = 0;
    for (const auto& drop : drops) {
        SCOPED_TRACE(drop.piece);
        DropAt(harness, drop.piece, drop.drop);
        ExpectOnCell(drop.piece, drop.lands);
        ++count;
        EXPECT_EQ(Places(), count);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::LightImpact), count);
    }
    // The square and Ball3 were dropped on by other pieces and must not have been displaced.
    ExpectOnCell("Square", {2, 2});
    ExpectOnCell("Ball3", {4, 2});
    EXPECT_FALSE(level.IsLevelCompleted());
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

TEST(Level218Grid, CellsRoundHalvesToTheEvenCell) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level218& level = LevelOf();
    // The halves go both ways: 0.5 falls to 0 while 1.5 rises to 2, and -0.5 gives 0 while -1.5
    // gives -2. The last row shows that a point beyond the board is not clamped to column or row
    // 4.
    const struct {
        glm::vec2 cells;  // the point, in cells from cell (0, 0)
        glm::ivec2 cell;
    } cases[] = {{{0.0f, 0.0f}, {0, 0}}, {{0.49f, 0.51f}, {0, 1}},  {{0.5f, 1.5f}, {0, 2}},
                 {{2.5f, 3.5f}, {2, 4}}, {{-0.5f, -1.5f}, {0, -2}}, {{4.6f, 5.0f}, {5, 5}}};
    for (const auto& c : cases) {
        const glm::vec3 world =
            level.gridOrigin + glm::vec3(c.cells.x * level.cellSize.x, c.cells.y * level.cellSize.y, 0.0f);
        EXPECT_EQ(level.WorldToGrid(world), c.cell) << c.cells.x << ", " << c.cells.y;
    }
}

// Which layouts corner the square: the pieces are set on their cells directly, the rest stand on the
// middle column and row, away from every corner.
TEST(Level218Grid, OnlyTheFirstSquareInACornerWithBallsOnAllItsBoardNeighboursWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level218& level = LevelOf();
    const std::vector<glm::ivec2> aside = {{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4},
                                           {0, 2}, {1, 2}, {3, 2}, {4, 2}};
    struct Case {
        const char* what;
        glm::ivec2 square;
        std::vector<glm::ivec2> balls;
        std::vector<glm::ivec2> triangles;
        // Placed after the first square, so it also comes later in the list that IsSquareCornered
        // searches.
        std::optional<glm::ivec2> secondSquare;
        bool wins;
    };
    // The failing rows each break one condition. The edge row has balls on all five board
    // neighbours, so only the corner rule can refuse it; the last has a properly ringed square
    // that is not the first in the list.
    const Case cases[] = {
        {"lower left", {0, 0}, {{1, 0}, {0, 1}, {1, 1}}, {}, std::nullopt, true},
        {"lower right", {4, 0}, {{3, 0}, {4, 1}, {3, 1}}, {}, std::nullopt, true},
        {"upper left", {0, 4}, {{1, 4}, {0, 3}, {1, 3}}, {}, std::nullopt, true},
        {"upper right", {4, 4}, {{3, 4}, {4, 3}, {3, 3}}, {}, std::nullopt, true},
        {"a triangle among them", {0, 0}, {{1, 0}, {0, 1}}, {{1, 1}}, std::nullopt, false},
        {"an empty neighbour", {4, 4}, {{3, 4}, {3, 3}}, {}, std::nullopt, false},
        {"an edge, not a corner", {0, 2}, {{0, 1}, {0, 3}, {1, 1}, {1, 2}, {1, 3}}, {}, std::nullopt, false},
        {"only a later square cornered", {2, 2}, {{3, 4}, {4, 3}, {3, 3}}, {}, glm::ivec2{4, 4}, false},
    };
    // The cases share the same nine pieces, so each one has to overwrite the cell and type of all
    // of them; the count check after the filling makes sure of it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Level218::DraggableObject>& pieces = level._draggableObjects;
        size_t next = 0;
        const auto place = [&](glm::ivec2 cell, Type type) {
            // A failed ASSERT returns from the lambda only, not from the test around it.
            ASSERT_LT(next, pieces.size());
            pieces[next].GridPosition = cell;
            pieces[next].Type = type;
            ++next;
        };
        place(c.square, Type::Square);
        for (const glm::ivec2 cell : c.balls) {
            place(cell, Type::Ball);
        }
        for (const glm::ivec2 cell : c.triangles) {
            place(cell, Type::Triangle);
        }
        if (c.secondSquare) {
            place(*c.secondSquare, Type::Square);
        }
        // Parks the unused pieces as triangles. Those not yet placed still hold cells from before,
        // so a cell counts as taken only when its first piece comes earlier than the next one to
        // place. In the last case five pieces are placed and five of these nine cells touch or
        // hold the square, which leaves exactly the four needed.
        for (const glm::ivec2 cell : aside) {
            const bool taken = level.GetObjectAt(cell) != nullptr && level.GetObjectAt(cell) < &pieces[next];
            // Keeps the fillers out of the three by three block around the square, so they cannot
            // change the neighbours that the case describes.
            const bool beside = std::abs(cell.x - c.square.x) <= 1 && std::abs(cell.y - c.square.y) <= 1;
            if (next < pieces.size() && !taken && !beside) {
                place(cell, Type::Triangle);
            }
        }
        ASSERT_EQ(next, pieces.size()) << "every piece on a cell of its own";
        EXPECT_EQ(level.IsSquareCornered(), c.wins);
    }
}

}  // namespace
