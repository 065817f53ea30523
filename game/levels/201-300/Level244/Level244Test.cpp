/*
 * Checks the board rule on hand-made grids, then plays the level with simulated drags and watches
 * positions, sounds, haptics and the level's own record of the board. The level tests open a
 * LevelHarness first, because LevelOf, Piece and CellCentre look things up in the running level.
 * DropOn and DropAt wait for the piece to settle, while DragTo returns right after the release,
 * for checks that must fall inside a reset. Home positions are read before the first drag, as a
 * piece's place is not remembered here otherwise.
 */
#include "game/levels/201-300/Level244/Level244.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/HeldDrag.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::HapticPreset;
using Plumwick::Levels::Level244;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Content = Level244::CellContent;

constexpr int LEVEL_ID = 244;
// Both names have to match the ones the scene registers, since plays are counted by name.
constexpr const char* WHOOSH_SFX = "147_Move_Whoosh_Short";
constexpr const char* POOF_SFX = "244_Space_Explosion_Poof";
// Colour plus shape gives a piece's object name, so the spelling must match the scene's; the order
// shapes SolutionPiece.
const std::vector<std::string> SHAPES = {"Circle", "Triangle", "Square", "Star"};
const std::vector<std::string> COLORS = {"Red", "Blue", "Green", "Yellow"};
// Longer than a move onto a cell or a return home.
constexpr double SETTLE_SECONDS = 0.6;

Level244& LevelOf() {
    return Plumwick::Testing::TheComponent<Level244>();
}

// A running total, not the plays since the last call.
size_t Plays(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

// A misspelt name throws with that name in the message, so the test stops at the typo rather than
// at a later null.
Plumwick::Tools::Dragger& Piece(const std::string& name) {
    for (const Engine::Ref<Plumwick::Tools::Dragger>& dragger : LevelOf().draggers) {
        if (dragger->GetSceneObject().Name() == name) {
            return *dragger;
        }
    }
    throw std::logic_error("no piece " + name);
}

// Returned by value, so a home stored before a drag stays put when the piece moves on.
glm::vec3 At(const std::string& name) {
    return Piece(name).GetTransform().Position();
}

// Cells count row by row from the top left; the index is not checked.
glm::vec3 CellCentre(int cell) {
    return LevelOf().GridCellTriggers()[static_cast<size_t>(cell)]->GetTransform().Position();
}

// The finger rests on the cell a moment, as a player's does, so the cell has noticed the piece
// under it before the piece is let go.
void DragTo(LevelHarness& harness, const std::string& piece, const glm::vec3& point, float worldStep = 0.1f) {
    // Starts from where the piece lies now, so the same helper picks it up from the tray or from a
    // cell. A larger `worldStep` covers the way in fewer steps.
    Plumwick::Testing::DragAndHold(harness, At(piece), {glm::vec2(point)},
                                   {.worldStep = worldStep, .holdFrames = 3});
}

void DropAt(LevelHarness& harness, const std::string& piece, const glm::vec3& point) {
    DragTo(harness, piece, point);
    // Without this wait the position checks would catch the piece still on its way.
    harness.RunFor(SETTLE_SECONDS);
}

void DropOn(LevelHarness& harness, const std::string& piece, int cell) {
    DropAt(harness, piece, CellCentre(cell));
}

// Depth is left out of the comparison.
void ExpectAt(const std::string& piece, const glm::vec3& point) {
    EXPECT_NEAR(At(piece).x, point.x, 1e-3f) << piece;
    EXPECT_NEAR(At(piece).y, point.y, 1e-3f) << piece;
}

// Row r holds the colour r; the shapes turn one step per row.
std::string SolutionPiece(int cell) {
    // Cell 6 is row 1, column 2: "Blue" and shape (1 + 2) % 4 = 3, hence "BlueStar". Each row runs
    // through all four shapes and each column through all four colours, so none of the sixteen
    // clash.
    const int row = cell / 4;
    const int column = cell % 4;
    return COLORS[static_cast<size_t>(row)] + SHAPES[static_cast<size_t>((row + column) % 4)];
}

TEST(Level244Rules, ARowMayNotRepeatAShapeNorAColumnAColour) {
    const Engine::Color red{0.9f, 0.3f, 0.2f, 1.0f};
    // Differs from red by a millionth in green, so an exact comparison would take the two for
    // different colours.
    const Engine::Color nearlyRed{0.9f, 0.300001f, 0.2f, 1.0f};
    const Engine::Color blue{0.2f, 0.6f, 0.9f, 1.0f};
    const std::string circle = Level244::CircleTag;
    const std::string star = Level244::StarTag;
    struct Case {
        const char* what;
        std::map<int, Content> grid;
        bool conflict;
    };
    // Indices are for a board four wide: 0 and 3 share the top row, 1 and 13 the second column,
    // while 0 and 5 share neither. The last case puts its clash between cells 0 and 2, past a
    // harmless first pair, so a check that stops early would fail.
    const Case cases[] = {
        {"one shape twice in a row", {{0, {red, circle}}, {3, {blue, circle}}}, true},
        {"one colour twice in a column", {{1, {red, circle}}, {13, {red, star}}}, true},
        {"colours a hair apart are one colour", {{2, {red, circle}}, {6, {nearlyRed, star}}}, true},
        {"one shape twice in a column", {{0, {red, circle}}, {4, {blue, circle}}}, false},
        {"one colour twice in a row", {{0, {red, circle}}, {1, {red, star}}}, false},
        {"the same piece on a diagonal", {{0, {red, circle}}, {5, {red, circle}}}, false},
        {"an untagged piece beside a circle", {{0, {red, circle}}, {1, {blue, "Untagged"}}}, false},
        {"a clash found after a good pair", {{0, {red, circle}}, {1, {blue, star}}, {2, {red, star}}}, true},
    };
    for (const Case& c : cases) {
        const Level244::BoardState state = Level244::CheckBoardState(c.grid, 16);
        EXPECT_EQ(state.conflict, c.conflict) << c.what;
        // Two or three cells of sixteen are filled, so no case may count as complete, whether it
        // clashes or not.
        EXPECT_FALSE(state.complete) << c.what;
    }

    std::map<int, Content> full;
    const Engine::Color colors[] = {red, blue, {0.2f, 0.8f, 0.4f, 1.0f}, {1.0f, 0.8f, 0.1f, 1.0f}};
    const std::string shapes[] = {circle, Level244::TriangleTag, Level244::SquareTag, star};
    for (int cell = 0; cell < 16; ++cell) {
        // The same turning pattern as SolutionPiece, with one colour per row: cell 7 gets shape (1
        // + 3) % 4 = 0, the circle.
        full[cell] = {colors[cell / 4], shapes[(cell / 4 + cell % 4) % 4]};
    }
    EXPECT_TRUE(Level244::CheckBoardState(full, 16).complete);
    full.erase(7);
    EXPECT_FALSE(Level244::CheckBoardState(full, 16).complete) << "a gap";
    // Fills the gap with a copy of its left neighbour, a second star in row 1. The count is back
    // at sixteen, which shows that a conflict rules out completion even on a full board.
    full[7] = full[6];
    const Level244::BoardState clash = Level244::CheckBoardState(full, 16);
    EXPECT_TRUE(clash.conflict);
    EXPECT_FALSE(clash.complete);
}

TEST(Level244Test, SixteenPiecesWithoutAClashWinOnTheLastDrop) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Created before the first drop, so that all sixteen impacts are counted.
    HapticsOn haptics;
    ASSERT_EQ(LevelOf().GridCellTriggers().size(), 16u);
    for (int cell = 0; cell < 16; ++cell) {
        SCOPED_TRACE(SolutionPiece(cell));
        // Asked before each drop, the sixteenth included, so an early win at fifteen pieces would
        // be caught.
        EXPECT_FALSE(LevelOf().IsOver());
        DropOn(harness, SolutionPiece(cell), cell);
        EXPECT_EQ(LevelOf().CellOf(Piece(SolutionPiece(cell))), cell);
        ExpectAt(SolutionPiece(cell), CellCentre(cell));
        // Pieces are built with order 0; lying on a cell raises them to 1.
        EXPECT_EQ(Piece(SolutionPiece(cell))
                      .GetSceneObject()
                      .GetComponent<Engine::SpriteRenderer>()
                      ->SortingOrder(),
                  1);
    }
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(Plays(WHOOSH_SFX), 16u);
    EXPECT_EQ(Plays(POOF_SFX), 0u);
    EXPECT_EQ(haptics.PresetCount(HapticPreset::SoftImpact), 16u);
    // The level is over at the last drop, but its finish is reported later, so the harness runs on
    // for up to six seconds.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level244Test, AClashBlowsUpTheBoardAndBringsEveryPieceHomeThenTheBoardCanStillBeFilled) {
    // Cells 0 and 2 lie in the top row; 5 and 13 both lie in column 1, two rows apart.
    const struct {
        const char* what;
        const char* first;
        int firstCell;
        const char* second;
        int secondCell;
    } clashes[] = {
        {"two circles in a row", "RedCircle", 0, "BlueCircle", 2},
        {"two reds in a column", "RedStar", 5, "RedTriangle", 13},
    };
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    // The number of explosions expected so far. It grows with each round because the play and
    // haptic counts carry over from the first clash to the second.
    size_t poofs = 0;
    for (const auto& clash : clashes) {
        SCOPED_TRACE(clash.what);
        const glm::vec3 firstHome = At(clash.first);
        const glm::vec3 secondHome = At(clash.second);
        // A bystander in row 2, column 2 that clashes with neither piece, there to show that the
        // whole board blows up and not just the offending pair.
        DropOn(harness, "GreenSquare", 10);
        DropOn(harness, clash.first, clash.firstCell);
        EXPECT_EQ(Plays(POOF_SFX), poofs);
        // No settling here: the checks below look at the moment just after the release, while the
        // pieces are still hidden.
        DragTo(harness, clash.second, CellCentre(clash.secondCell));
        ++poofs;
        EXPECT_EQ(Plays(POOF_SFX), poofs);
        EXPECT_EQ(haptics.PresetCount(HapticPreset::Failure), poofs);
        EXPECT_TRUE(LevelOf().IsResetting());
        for (const char* exploded : {clash.first, clash.second, "GreenSquare"}) {
            EXPECT_FALSE(Piece(exploded).GetSceneObject().GetComponent<Engine::SpriteRenderer>()->Enabled())
                << exploded;
        }
        // Still in the tray, so the explosion leaves it visible.
        EXPECT_TRUE(Piece("YellowStar").GetSceneObject().GetComponent<Engine::SpriteRenderer>()->Enabled());

        // A drop while the pieces are blown up is not taken, and the piece goes home with the rest.
        const glm::vec3 starHome = At("YellowStar");
        // The coarse step keeps this drag short enough to end before the pieces are brought home.
        DragTo(harness, "YellowStar", CellCentre(15), 1.0f);
        EXPECT_EQ(LevelOf().CellOf(Piece("YellowStar")), -1);
        // Cell 15 lies at y = -1.7 and the star's home at -3.85, a rise of 2.15.
        EXPECT_GT(At("YellowStar").y, starHome.y + 1.0f) << "left where it was dropped for now";
        // Part of the wait has already gone by during the star's drag, so this run ends after the
        // return home but within the half second of fading in.
        harness.RunFor(LevelOf().explosionWaitDuration);
        ExpectAt(clash.first, firstHome);
        ExpectAt(clash.second, secondHome);
        ExpectAt("YellowStar", starHome);
        EXPECT_TRUE(LevelOf().Grid().empty());
        const Engine::SpriteRenderer& sprite =
            *Piece(clash.first).GetSceneObject().GetComponent<Engine::SpriteRenderer>();
        EXPECT_TRUE(sprite.Enabled());
        EXPECT_LT(sprite.GetColor().a, 1.0f) << "fading in";
        EXPECT_TRUE(LevelOf().IsResetting());
        harness.RunFor(LevelOf().fadeInDuration);
        EXPECT_FALSE(LevelOf().IsResetting());
        EXPECT_NEAR(sprite.GetColor().a, 1.0f, 1e-4f);
    }
    // Both rounds left the grid empty and the pieces at home, so the full solution must still go
    // in and win.
    for (int cell = 0; cell < 16; ++cell) {
        DropOn(harness, SolutionPiece(cell), cell);
    }
    EXPECT_TRUE(LevelOf().IsOver());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

TEST(Level244Test, APieceDroppedWhileTheBoardFadesBackInStaysWhereItLiesOffTheBoard) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    DropOn(harness, "RedCircle", 0);
    DragTo(harness, "BlueCircle", CellCentre(2));
    ASSERT_TRUE(LevelOf().IsResetting());
    // Just past the wait: the grid has been cleared, and nearly half a second of fading is left
    // for the next drag to fall into.
    harness.RunFor(LevelOf().explosionWaitDuration + 0.05);
    ASSERT_TRUE(LevelOf().Grid().empty()) << "the pieces are home and fading in";

    DragTo(harness, "YellowStar", CellCentre(15), 1.0f);
    ASSERT_TRUE(LevelOf().IsResetting()) << "the drop fell in the last half second of the reset";
    // Not recorded, yet left lying on the cell: the pieces were sent home before this drop, so
    // nothing carries the star back.
    EXPECT_EQ(LevelOf().CellOf(Piece("YellowStar")), -1);
    ExpectAt("YellowStar", CellCentre(15));
    harness.RunFor(LevelOf().fadeInDuration);
    EXPECT_FALSE(LevelOf().IsResetting());
    ExpectAt("YellowStar", CellCentre(15));
    EXPECT_TRUE(LevelOf().Grid().empty()) << "the reset's end does not take it onto the board";
    EXPECT_EQ(Plays(POOF_SFX), 1u);

    // Picked up and dropped again once the board takes drops, it is recorded.
    DropOn(harness, "YellowStar", 15);
    // The star was already lying on this cell, so it takes a fresh drag and release to enter it in
    // the grid.
    EXPECT_EQ(LevelOf().CellOf(Piece("YellowStar")), 15);
    ExpectAt("YellowStar", CellCentre(15));
}

TEST(Level244Test, APieceDroppedOnATakenCellSendsTheOtherHomeAndMovingOrLiftingOffFreesItsCell) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Both homes are needed: red is pushed out of its cell by blue, and blue is later dropped off
    // the board.
    const glm::vec3 redHome = At("RedCircle");
    const glm::vec3 blueHome = At("BlueStar");
    DropOn(harness, "RedCircle", 0);
    DropOn(harness, "BlueStar", 0);
    EXPECT_EQ(LevelOf().CellOf(Piece("BlueStar")), 0);
    EXPECT_EQ(LevelOf().CellOf(Piece("RedCircle")), -1);
    ExpectAt("RedCircle", redHome);
    // Going home also undoes the raised order that lying on a cell gave it.
    EXPECT_EQ(Piece("RedCircle").GetSceneObject().GetComponent<Engine::SpriteRenderer>()->SortingOrder(), 0);

    DropOn(harness, "BlueStar", 6);
    EXPECT_EQ(LevelOf().CellOf(Piece("BlueStar")), 6);
    EXPECT_EQ(LevelOf().Grid().count(0), 0u) << "the old cell is free";
    // One piece, one entry: a move that left the old cell filled would give two.
    EXPECT_EQ(LevelOf().Grid().size(), 1u);

    // Clear of the board, whose cells end near x = 1.96 and y = 1.76, so the piece is over no cell
    // when it is let go.
    DropAt(harness, "BlueStar", glm::vec3(2.6f, 3.0f, 0.0f));
    EXPECT_EQ(LevelOf().CellOf(Piece("BlueStar")), -1);
    EXPECT_TRUE(LevelOf().Grid().empty());
    ExpectAt("BlueStar", blueHome);
    EXPECT_EQ(Plays(POOF_SFX), 0u);
    // Red onto cell 0, blue onto cell 0 and blue onto cell 6; sending red home adds no sound.
    EXPECT_EQ(Plays(WHOOSH_SFX), 3u) << "a drop off the board makes no landing";
}

}  // namespace
