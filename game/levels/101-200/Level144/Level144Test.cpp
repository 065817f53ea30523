/*
 * Checks the grid puzzle in two ways: by tapping pieces in a running level and letting time pass,
 * and by calling the board rules directly on positions written as short strings. The helpers turn
 * a cell into the name of its scene object, read its state from the live board and play a whole
 * pair of taps. The tests run from a full win, over the rules for lines and dead ends, to the
 * handling of selections and the reset after a failed attempt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level144/Level144.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level144;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;
using PieceState = Level144::PieceState;
using GridCell = Level144::GridCell;

constexpr int LEVEL_ID = 144;
constexpr const char* WHOOSH = "144_Move_Whoosh";
// Past the ring delay and the drop.
constexpr double PAIR_SECONDS = 0.6;

// Has to give the same names as the scene builder, since the harness finds pieces by them: cell
// {1, 2} is "Piece12".
std::string PieceName(GridCell cell) {
    return "Piece" + std::to_string(cell.first) + std::to_string(cell.second);
}

// Asks for the level's board at each call, so the answer reflects the moment of the check and not
// an earlier copy.
PieceState StateAt(GridCell cell) {
    return TheComponent<Level144>()
        .CurrentBoard()[static_cast<size_t>(cell.first)][static_cast<size_t>(cell.second)]
        .state;
}

// The wait lets the drop finish before the caller taps or checks again. A test that needs to look
// inside that time has to tap by itself.
void TapPair(LevelHarness& harness, GridCell a, GridCell b) {
    harness.Tap(PieceName(a));
    harness.Tap(PieceName(b));
    harness.RunFor(PAIR_SECONDS);
}

// Rows top to bottom split by '/': R a required piece standing, o an optional one, m an optional one
// waiting to drop, x a dropped optional one, X a dropped required one.
Level144::Board BoardOf(const std::string& rows) {
    // Nothing checks the indices, so a string must hold three rows of three. In "RRo/ooR/ooo" the
    // third letter fills board[0][2], then the slash sets r to 1 and c to 0.
    Level144::Board board{};
    size_t r = 0, c = 0;
    for (char ch : rows) {
        if (ch == '/') {
            ++r;
            c = 0;
            continue;
        }
        Level144::Cell& cell = board[r][c++];
        cell.present = true;
        // Whether a piece is required and what state it is in are read from the letter separately.
        // 'X' is both required and removed, and a letter with no case of its own becomes a plain
        // standing piece.
        cell.required = ch == 'R' || ch == 'X';
        cell.state = ch == 'm'                  ? PieceState::MarkedForRemoval
                     : (ch == 'x' || ch == 'X') ? PieceState::Removed
                                                : PieceState::Alive;
    }
    return board;
}

TEST(Level144Test, DroppingEveryPlainPieceAndKeepingTheStarredOnesWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The order counts, because both tapped pieces must still stand: {1, 0} helps to drop {2, 0}
    // in the second move and only then falls in the third. After six moves just the three starred
    // pieces are left.
    const struct {
        GridCell a, b, drops;
    } moves[] = {{{2, 0}, {2, 2}, {2, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {{1, 1}, {1, 2}, {1, 0}},
                 {{0, 0}, {2, 2}, {1, 1}}, {{0, 2}, {1, 2}, {2, 2}}, {{0, 0}, {0, 1}, {0, 2}}};
    for (const auto& move : moves) {
        // Height and sound count are taken before the taps, so the checks below measure this move
        // alone.
        const glm::vec3 start = harness.Get(PieceName(move.drops)).GetTransform().Position();
        const size_t whooshes = Engine::Audio::Silent().PlaysOf(WHOOSH).size();
        TapPair(harness, move.a, move.b);
        SCOPED_TRACE(PieceName(move.drops));
        EXPECT_EQ(StateAt(move.drops), PieceState::Removed);
        EXPECT_LT(harness.Get(PieceName(move.drops)).GetTransform().Position().y, start.y - 1.0f);
        EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WHOOSH).size(), whooshes + 1);
    }
    for (GridCell kept : {GridCell{0, 0}, GridCell{0, 1}, GridCell{1, 2}}) {
        EXPECT_EQ(StateAt(kept), PieceState::Alive);
    }
    // The win may come some time after the last drop, so the run allows up to six seconds for it.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

// Every ordered pair of cells against the eight lines of the grid.
TEST(Level144Test, APairOnOneLineNamesTheThirdCellOfThatLineAndAnyOtherPairNone) {
    // The expected answers come from a plain list of lines, not from the rule under test. Each i
    // adds one row and one column, which makes six lines, and the two diagonals complete the
    // eight.
    std::vector<std::vector<GridCell>> lines;
    for (int i = 0; i < 3; ++i) {
        lines.push_back({{i, 0}, {i, 1}, {i, 2}});
        lines.push_back({{0, i}, {1, i}, {2, i}});
    }
    lines.push_back({{0, 0}, {1, 1}, {2, 2}});
    lines.push_back({{0, 2}, {1, 1}, {2, 0}});
    int withThird = 0;
    for (int a = 0; a < 9; ++a) {
        for (int b = 0; b < 9; ++b) {
            // Numbers 0 to 8 become cells by division and remainder: 5 is row 1, column 2.
            const GridCell ca{a / 3, a % 3}, cb{b / 3, b % 3};
            std::optional<GridCell> expected;
            for (const auto& line : lines) {
                const bool hasA = std::find(line.begin(), line.end(), ca) != line.end();
                const bool hasB = std::find(line.begin(), line.end(), cb) != line.end();
                // A cell paired with itself would pass both searches, so equal numbers are ruled
                // out. Two different cells share at most one line, so `expected` is set once at
                // most.
                if (a != b && hasA && hasB) {
                    for (const GridCell& cell : line) {
                        if (cell != ca && cell != cb) {
                            expected = cell;
                        }
                    }
                }
            }
            withThird += expected.has_value() ? 1 : 0;
            EXPECT_EQ(Level144::ThirdCell(ca, cb), expected) << PieceName(ca) << " + " << PieceName(cb);
        }
    }
    // Three cells give 3 * 2 ordered pairs, so 48 of the 81 combinations must have a third cell.
    // This would catch a mistake in the list of lines itself.
    EXPECT_EQ(withThird, 8 * 6) << "each line has six ordered pairs";
}

TEST(Level144Test, AGridIsADeadEndWhenNoStandingPlainPieceHasTwoStandingPartnersInALine) {
    // In "Rmo/xxR/xxx" the piece at {0, 2} has a marked neighbour in its row, a dropped piece
    // below {1, 2} in its column and two dropped ones on its diagonal, so nothing can remove it.
    // With no plain piece standing the progress answer is true, even when a starred piece is down
    // and the win answer is false.
    const struct {
        const char* board;
        bool progress;
        bool win;
    } cases[] = {
        {"RRo/ooR/ooo", true, false},   // the start
        {"RRx/oxR/xoo", false, false},  // three plain pieces left, none with a full line
        {"RRo/xxR/xxx", true, false},   // starred pieces are partners
        {"Rmo/xxR/xxx", false, false},  // a piece waiting to drop is no partner
        {"Roo/xxR/xxx", true, false},  {"xxo/xRx/Rxx", true, false},  // the anti-diagonal
        {"xxo/xRx/xxx", false, false}, {"Rxx/xRx/xxo", true, false},  // the main diagonal
        {"oxx/xxx/xxR", false, false}, {"RRx/xxR/xxx", true, true},   // nothing plain left: the win decides
        {"RXx/xxR/xxx", true, false},                                 // a starred piece is down
    };
    for (const auto& c : cases) {
        const Level144::Board board = BoardOf(c.board);
        EXPECT_EQ(Level144::CanStillProgress(board), c.progress) << c.board;
        EXPECT_EQ(Level144::IsWinState(board), c.win) << c.board;
    }
}

TEST(Level144Test, SelectionsWithoutALineMoveOnAndTheSelectedPieceTappedAgainLetsGo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level144& level = TheComponent<Level144>();
    harness.Tap("Piece11");
    // Piece {1, 1} is entry 1 * 3 + 1 = 4.
    EXPECT_EQ(level.SelectedA(), 4u);
    harness.Tap("Piece11");
    EXPECT_EQ(level.SelectedA(), std::nullopt);

    harness.Tap("Piece01");
    harness.Tap("Piece12");  // no common line
    harness.RunFor(PAIR_SECONDS);
    EXPECT_EQ(level.SelectedA(), 5u) << "the second piece becomes the first";
    EXPECT_TRUE(Level144::CanStillProgress(level.CurrentBoard()));
    for (int cell = 0; cell < 9; ++cell) {
        EXPECT_EQ(StateAt({cell / 3, cell % 3}), PieceState::Alive);
    }
    // This tap clears the selection, so the next pair starts from an empty one.
    harness.Tap("Piece12");

    // Two starred pieces as a pair drop the plain third of their row, even across the grid.
    TapPair(harness, {0, 0}, {0, 1});
    EXPECT_EQ(StateAt({0, 2}), PieceState::Removed);
    // A diagonal whose third has gone drops nothing.
    TapPair(harness, {1, 1}, {2, 0});
    // The third cell of this pair is {0, 2}, which the pair before has dropped. The second tap
    // therefore stays as the new selection, 2 * 3 + 0 = 6.
    EXPECT_EQ(level.SelectedA(), 6u);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// A starred piece dropped, or a dead end: the grid freezes, resets, then takes taps again.
TEST(Level144Test, AFailedAttemptFreezesTheGridAndPutsEveryPieceBack) {
    // The second case drops {1, 1}, {2, 0} and {0, 2}, which leaves "RRx/oxR/xoo", one of the dead
    // ends in the table above.
    const struct {
        const char* name;
        std::vector<std::vector<GridCell>> pairs;
        GridCell lastDrop;
    } cases[] = {
        {"starred piece dropped", {{{0, 0}, {0, 2}}}, {0, 1}},
        {"dead end", {{{1, 0}, {1, 2}}, {{2, 1}, {2, 2}}, {{0, 0}, {0, 1}}}, {0, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelHarness harness(LevelHarness::Level(LEVEL_ID));
        ASSERT_TRUE(harness.LevelOpen());
        Level144& level = TheComponent<Level144>();
        const glm::vec3 start = harness.Get(PieceName(c.lastDrop)).GetTransform().Position();
        // All pairs but the last play out in full and must leave the grid open. The last is tapped
        // by hand so that the frozen time can be seen.
        for (size_t i = 0; i + 1 < c.pairs.size(); ++i) {
            TapPair(harness, c.pairs[i][0], c.pairs[i][1]);
            EXPECT_FALSE(level.IsLocked());
        }
        harness.Tap(PieceName(c.pairs.back()[0]));
        harness.Tap(PieceName(c.pairs.back()[1]));
        // Just past the delay: the piece already counts as removed and has begun to fall, but the
        // reset has not come yet.
        harness.RunFor(level.ringBeforeDropDelay + 0.05);
        EXPECT_TRUE(level.IsLocked());
        EXPECT_EQ(StateAt(c.lastDrop), PieceState::Removed);
        // Neither case drops this piece, so its switched-off toucher shows that the freeze covers
        // more than the pieces in play.
        EXPECT_FALSE(harness.Get("Piece22").GetComponent<Plumwick::Tools::Toucher>()->isActive);
        EXPECT_LT(harness.Get(PieceName(c.lastDrop)).GetTransform().Position().y, start.y);

        harness.RunFor(level.failResetDelay);
        for (int cell = 0; cell < 9; ++cell) {
            EXPECT_EQ(StateAt({cell / 3, cell % 3}), PieceState::Alive);
            EXPECT_TRUE(harness.Get(PieceName({cell / 3, cell % 3}))
                            .GetComponent<Plumwick::Tools::Toucher>()
                            ->isActive);
        }
        EXPECT_EQ(harness.Get(PieceName(c.lastDrop)).GetTransform().Position(), start);
        EXPECT_TRUE(level.IsLocked()) << "taps wait for the reset's move";
        // The touchers are on again by now, so it is the lock that has to turn this tap away.
        harness.Tap("Piece11");
        EXPECT_EQ(level.SelectedA(), std::nullopt);
        harness.RunFor(level.resetMoveDuration);
        EXPECT_FALSE(level.IsLocked());
        harness.Tap("Piece11");
        EXPECT_EQ(level.SelectedA(), 4u);
        // A failed attempt is settled inside the level and must not end it.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    }
}

}  // namespace
