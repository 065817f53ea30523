/*
 * Checks the grid arithmetic of level 237 and then plays the level by tapping its buttons in a
 * headless harness. Press taps and waits out the move, while a bare Tap leaves the piece under way
 * so that the state in the middle of a move can be examined. The edge cases and the full solution
 * are parameterized, the first by a list of presses and the second by language. Expected counts
 * and flags are listed in the button order up, down, left, right.
 */
#include "game/levels/201-300/Level237/Level237.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level237;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Direction = Level237::MoveDirection;

constexpr int LEVEL_ID = 237;
// Longer than one move.
constexpr double MOVE_SECONDS = 0.55;
// Button order in the level: up, down, left, right.
constexpr size_t UP = 0;
constexpr size_t DOWN = 1;
constexpr size_t LEFT = 2;
constexpr size_t RIGHT = 3;
const char* const BUTTON_NAMES[] = {"UpButton", "DownButton", "LeftButton", "RightButton"};

// Looks the component up at each call, so the helpers need no reference passed in, but a harness
// with the level open must exist.
Level237& LevelOf() {
    return Plumwick::Testing::TheComponent<Level237>();
}

// The wait of 0.55 seconds outlasts the 0.5 second tween. Without it the next press would come
// during the move and be ignored.
void Press(LevelHarness& harness, size_t button) {
    harness.Tap(BUTTON_NAMES[button]);
    harness.RunFor(MOVE_SECONDS);
}

glm::vec3 PiecePosition() {
    return LevelOf()._piecesRoot->GetTransform().Position();
}

// The grid position changes at the start of a move and the piece arrives at its end, so this holds
// only between moves.
void ExpectPieceOnItsBox() {
    const glm::ivec2 at = LevelOf().BallXY();
    const glm::vec3 box = LevelOf().GetGridPosition(at.x, at.y);
    EXPECT_NEAR(PiecePosition().x, box.x, 0.001f);
    EXPECT_NEAR(PiecePosition().y, box.y, 0.001f);
}

TEST(Level237Grid, IndexesPositionsAndStepsFollowRowsGrowingDownward) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level237& level = LevelOf();
    struct IndexCase {
        int index;
        glm::ivec2 xy;
    };
    // The corners plus the first box of the second row and the middle one: index 12 is 2 + 2 * 5,
    // hence (2, 2). The second check goes back from box to index.
    for (const IndexCase& c : {IndexCase{0, {0, 0}}, IndexCase{4, {4, 0}}, IndexCase{5, {0, 1}},
                               IndexCase{12, {2, 2}}, IndexCase{24, {4, 4}}}) {
        EXPECT_EQ(level.GetXYFromIndex(c.index), c.xy) << c.index;
        EXPECT_EQ(level.GetGridIndex(level._gridBoxes[static_cast<size_t>(c.index)].Get()), c.index);
    }
    EXPECT_EQ(level.GetGridIndex(&harness.Get("Board")), -1) << "an object that is no box";
    EXPECT_GT(level.GetGridPosition(0, 0).y, level.GetGridPosition(0, 1).y) << "row 0 is the top row";
    EXPECT_LT(level.GetGridPosition(0, 0).x, level.GetGridPosition(1, 0).x);

    struct InsideCase {
        int x;
        int y;
        bool inside;
    };
    // Both far corners are inside, and each of the four edges is overstepped by one in turn.
    for (const InsideCase& c : {InsideCase{0, 0, true}, InsideCase{4, 4, true}, InsideCase{-1, 2, false},
                                InsideCase{2, -1, false}, InsideCase{5, 2, false}, InsideCase{2, 5, false}}) {
        EXPECT_EQ(level.IsInsideGrid(c.x, c.y), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_EQ(Level237::Offset(Direction::Up), glm::ivec2(0, -1));
    EXPECT_EQ(Level237::Offset(Direction::Down), glm::ivec2(0, 1));
    EXPECT_EQ(Level237::Offset(Direction::Left), glm::ivec2(-1, 0));
    EXPECT_EQ(Level237::Offset(Direction::Right), glm::ivec2(1, 0));
    // The value 7 names no direction and must give no step.
    EXPECT_EQ(Level237::Offset(static_cast<Direction>(7)), glm::ivec2(0, 0));
}

struct EdgeCase {
    const char* what;
    std::vector<size_t> presses;
    glm::ivec2 at;
    // Whether up, down, left and right can be pressed there.
    std::vector<bool> live;
    // Expected presses per button, counting just those that moved the piece.
    std::vector<int> counts;
};

class Level237Edges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(Level237Edges, AButtonIntoAnEdgeIsGreyedAndItsPressNeitherCountsNorMoves) {
    const EdgeCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // The cases describe their paths from the middle box, so the start is confirmed first.
    EXPECT_EQ(LevelOf().BallXY(), glm::ivec2(2, 2));
    ExpectPieceOnItsBox();
    for (const size_t button : c.presses) {
        Press(harness, button);
    }
    EXPECT_EQ(LevelOf().BallXY(), c.at) << c.what;
    ExpectPieceOnItsBox();
    EXPECT_EQ(LevelOf().ClickCounts(), c.counts) << c.what;
    for (size_t b = 0; b < 4; ++b) {
        const Level237::MoveButton& button = LevelOf()._buttons[b];
        // Valid only when the piece is at rest, since touch is switched off for all four buttons
        // during a move; Press has seen to that.
        EXPECT_EQ(button.toucher->isActive, c.live[b]) << c.what << ", " << BUTTON_NAMES[b];
        const Engine::Color color = button.picture->GetColor();
        EXPECT_EQ(color.g == LevelOf()._outsideGridColor.g && color.r == LevelOf()._outsideGridColor.r,
                  !c.live[b])
            << c.what << ", " << BUTTON_NAMES[b] << " is greyed exactly when it cannot move";
    }
    // The second round taps just the greyed buttons; position and counts must stay as they were.
    for (size_t b = 0; b < 4; ++b) {
        if (!c.live[b]) {
            Press(harness, b);
        }
    }
    EXPECT_EQ(LevelOf().BallXY(), c.at) << "greyed buttons do nothing";
    EXPECT_EQ(LevelOf().ClickCounts(), c.counts);
}

// The corner case goes from (2, 2) down twice to (2, 4) and left twice to (0, 4), where down and
// left are dead. The last case reaches (4, 2), where right is dead, and one step back to (3, 2)
// must bring it to life again.
INSTANTIATE_TEST_SUITE_P(
    Moves, Level237Edges,
    ::testing::Values(EdgeCase{"the middle", {}, {2, 2}, {true, true, true, true}, {0, 0, 0, 0}},
                      EdgeCase{"the top edge", {UP, UP}, {2, 0}, {false, true, true, true}, {2, 0, 0, 0}},
                      EdgeCase{"the bottom left corner",
                               {DOWN, DOWN, LEFT, LEFT},
                               {0, 4},
                               {true, false, false, true},
                               {0, 2, 2, 0}},
                      EdgeCase{"the right edge and back",
                               {RIGHT, RIGHT, LEFT},
                               {3, 2},
                               {true, true, true, true},
                               {0, 0, 1, 2}}));

TEST(Level237Test, APressDuringAMoveIsIgnored) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // A bare tap starts the move without waiting for its end, so the two taps after it arrive
    // while the piece is still moving.
    harness.Tap(BUTTON_NAMES[UP]);
    EXPECT_TRUE(LevelOf().IsMoving());
    harness.Tap(BUTTON_NAMES[UP]);
    harness.Tap(BUTTON_NAMES[LEFT]);
    harness.RunFor(MOVE_SECONDS);
    // One step up from (2, 2); neither of the later taps was kept for after the move.
    EXPECT_EQ(LevelOf().BallXY(), glm::ivec2(2, 1));
    EXPECT_EQ(LevelOf().ClickCounts(), (std::vector<int>{1, 0, 0, 0}));
}

class Level237Solve : public ::testing::TestWithParam<const char*> {};

// Left and right in turn from the middle: the left button's 10th press damages it, its 20th bursts
// it and still moves the piece, and the win follows that move. The right button, pressed 19 times,
// keeps its own count.
TEST_P(Level237Solve, TheLeftButtonWornOutByTwentyPressesBurstsAndTheMoveAfterItWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level237& level = LevelOf();
    const Level237::MoveButton& left = level._buttons[LEFT];
    const Level237::MoveButton& right = level._buttons[RIGHT];
    Engine::SceneObject& leftSparks = harness.Get("LeftButtonSparks");
    Engine::SceneObject& leftBroken = harness.Get("LeftButtonBroken");
    // Holds on to the undamaged sprite for comparison, as the picture's own sprite is replaced at
    // the 10th press.
    const auto original = left.picture->GetSprite();
    EXPECT_FALSE(leftSparks.ActiveSelf());
    EXPECT_FALSE(leftBroken.ActiveSelf());
    // Starts the sound record from empty, so the exact counts below cover the presses of this test
    // alone.
    Engine::Audio::Silent().ClearRecord();
    HapticsOn haptics;

    // Each round goes left to (1, 2) and back right to (2, 2), so neither button ever meets an
    // edge and both gain one press.
    for (int n = 1; n <= 19; ++n) {
        Press(harness, LEFT);
        Press(harness, RIGHT);
        if (n == 9) {
            EXPECT_EQ(left.picture->GetSprite(), original);
            EXPECT_FALSE(leftSparks.ActiveSelf());
        }
        if (n == 10) {
            EXPECT_EQ(left.picture->GetSprite(), level.damagedTriangle) << "damaged at the 10th press";
            EXPECT_TRUE(leftSparks.ActiveSelf());
            EXPECT_EQ(right.picture->GetSprite(), level.damagedTriangle) << "the right one reached 10 too";
            // One spark sound and one warning from each of the two buttons, as both have had their
            // 10th press by the end of this round.
            EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.electricity).size(), 2u);
            EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Warning), 2u);
        }
    }
    // Both are one press short of bursting, which is why there is no poof yet.
    EXPECT_EQ(level.ClickCounts(), (std::vector<int>{0, 0, 19, 19}));
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.electricity).size(), 2u) << "presses 11 to 19 only move";
    EXPECT_TRUE(Engine::Audio::Silent().PlaysOf(level.poof).empty());
    EXPECT_EQ(level.BallXY(), glm::ivec2(2, 2));

    // Tapped without a wait: the burst shows at once, while the piece is still on its way and the
    // win is not yet declared.
    harness.Tap(BUTTON_NAMES[LEFT]);
    EXPECT_EQ(level.ButtonDisabled(), (std::vector<bool>{false, false, true, false}));
    EXPECT_FALSE(left.picture->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(leftBroken.ActiveSelf());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(level.poof).size(), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Failure), 1u);
    EXPECT_EQ(level.BallXY(), glm::ivec2(1, 2)) << "the bursting press still moves the piece";
    EXPECT_FALSE(level.IsOver()) << "the win waits for the move";
    // Lets the tween finish; its completion is what calls CheckWin.
    harness.RunFor(MOVE_SECONDS);
    ExpectPieceOnItsBox();
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(level.ClickCounts(), (std::vector<int>{0, 0, 20, 19}));
    EXPECT_FALSE(level.ButtonDisabled()[RIGHT]);
    for (const Level237::MoveButton& button : level._buttons) {
        EXPECT_FALSE(button.toucher->isActive) << "no button is live after the win";
    }
    // The right button has 19 presses and has not burst, so one more counted press would burst it
    // too; after the win the press must be ignored.
    Press(harness, RIGHT);
    EXPECT_EQ(level.ClickCounts()[RIGHT], 19);
    // The level passes a win delay of 2 seconds, so 6 leaves ample room for it to finish.
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level237Solve, ::testing::Values("en", "ar"));

}  // namespace
