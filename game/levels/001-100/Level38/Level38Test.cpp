/*
 * Plays level 38 with taps and drags. A table of move sequences states which ones win, and two
 * further tests look at the arrows' rotations and at the delayed locking of the cards. Each move
 * is followed by a wait longer than an arrow's turn, so the next move meets a settled scene.
 * Arrows are checked both by the level's target value and by the transform on screen, since the
 * target changes at the tap and the transform follows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level38/Level38.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level38;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 38;
// An arrow's half-second turn, a card's glide.
constexpr double STEP_SECONDS = 0.7;

Level38& TheLevel() {
    return TheComponent<Level38>();
}

// How far the arrow's z turn is from `degrees`, the short way round.
float TurnFrom(LevelHarness& harness, const std::string& arrow, float degrees) {
    // Angles that differ by full turns count as equal: 270 measured against -90 gives 360, whose
    // remainder is 0. The result lies between 0 and 180.
    return std::abs(std::remainder(harness.Get(arrow).GetTransform().LocalEulerAngles().z - degrees, 360.0f));
}

enum class Move { TurnArrow1, TurnArrow2, TurnArrow3, StarToTheMiddle };

void Play(LevelHarness& harness, Move move) {
    switch (move) {
        case Move::TurnArrow1:
            harness.Tap("Arrow1");
            break;
        case Move::TurnArrow2:
            harness.Tap("Arrow2");
            break;
        case Move::TurnArrow3:
            harness.Tap("Arrow3");
            break;
        case Move::StarToTheMiddle:
            // Place2 is the middle slot, where the scene also puts the trigger that looks for the
            // star.
            harness.Drag("StarCard", harness.ScreenPointOf(harness.Get("Place2")));
            break;
    }
    // An arrow takes no taps while turning, so without this wait a second tap on the same arrow
    // would be lost.
    harness.RunFor(STEP_SECONDS);
}

// The name becomes part of the test's name, so it has to be unique and made of letters and digits.
struct ArrowCase {
    const char* name;
    std::vector<Move> moves;
    bool wins;
};

class Level38ArrowTest : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(Level38ArrowTest, TheStarInItsPlaceAndEveryArrowAtZeroWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    for (const Move move : GetParam().moves) {
        Play(harness, move);
    }
    // An empty result means the level was still running after four seconds, which is what a losing
    // sequence must give.
    EXPECT_EQ(harness.RunUntilFinished(4.0),
              GetParam().wins ? std::optional(LevelFinishStatus::Success) : std::nullopt);
}

// Arrow 1 starts at 0 and arrows 2 and 3 need one turn each. Arrow 1 turned before the star
// arrives stands at -180, is not locked by the arrival and can still be turned back, which decides
// the two cases about it. Two turns of arrow 2 go from 180 to 0 and back to 180, so that case
// cannot win.
INSTANTIATE_TEST_SUITE_P(
    Moves, Level38ArrowTest,
    ::testing::Values(ArrowCase{"StarPlacedThenArrowsTwoAndThreeOnce",
                                {Move::StarToTheMiddle, Move::TurnArrow2, Move::TurnArrow3},
                                true},
                      ArrowCase{"ArrowsTurnedFirstWinWhenTheStarArrives",
                                {Move::TurnArrow2, Move::TurnArrow3, Move::StarToTheMiddle},
                                true},
                      ArrowCase{"OneArrowLeftWrong", {Move::StarToTheMiddle, Move::TurnArrow2}, false},
                      ArrowCase{"ArrowsRightButTheStarAway", {Move::TurnArrow2, Move::TurnArrow3}, false},
                      ArrowCase{"TheFirstArrowTurnedAwayBeforeMustBeTurnedBack",
                                {Move::TurnArrow1, Move::StarToTheMiddle, Move::TurnArrow2, Move::TurnArrow3},
                                false},
                      ArrowCase{"TheFirstArrowTurnedBackWins",
                                {Move::TurnArrow1, Move::StarToTheMiddle, Move::TurnArrow2, Move::TurnArrow3,
                                 Move::TurnArrow1},
                                true},
                      ArrowCase{"AnArrowTurnedTwiceIsWhereItStarted",
                                {Move::TurnArrow2, Move::TurnArrow2, Move::StarToTheMiddle, Move::TurnArrow3},
                                false}),
    [](const ::testing::TestParamInfo<ArrowCase>& info) { return std::string(info.param.name); });

TEST(Level38Test, TheArrowsStartAtTheirTurnsAndEachTapFlipsBetweenTwo) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Level38& level = TheLevel();
    EXPECT_EQ(level.TargetRotation(1), 0.0f);
    EXPECT_EQ(level.TargetRotation(2), 180.0f);
    EXPECT_EQ(level.TargetRotation(3), -90.0f);
    // The scene's starting rotations are compared with the same numbers as the level's fields,
    // which catches a change made to just one of them.
    EXPECT_LT(TurnFrom(harness, "Arrow3", -90.0f), 0.01f);
    EXPECT_LT(TurnFrom(harness, "Arrow2", 180.0f), 0.01f);
    Play(harness, Move::TurnArrow1);
    Play(harness, Move::TurnArrow3);
    EXPECT_EQ(level.TargetRotation(1), -180.0f);
    EXPECT_EQ(level.TargetRotation(3), 0.0f);
    EXPECT_LT(TurnFrom(harness, "Arrow3", 0.0f), 0.01f);
    // The target is -180, yet measuring against 180 is right: they are 360 apart and look the
    // same.
    EXPECT_LT(TurnFrom(harness, "Arrow1", 180.0f), 0.01f);
    Play(harness, Move::TurnArrow1);
    EXPECT_EQ(level.TargetRotation(1), 0.0f);
    EXPECT_TRUE(harness.Get("Arrow1").GetComponent<Plumwick::Tools::Toucher>()->isActive)
        << "without the star in place an arrow stays free";
    // Three taps in all: arrow 1, arrow 3, then arrow 1 again.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("38_Switch_Turn").size(), 3u);
}

TEST(Level38Test, DraggingLocksASecondAfterTheStarFirstEntersEvenWhenItLeavesAgain) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Over the middle to the right place: the star passes the correct place on the way.
    harness.Drag("StarCard", harness.ScreenPointOf(harness.Get("Place3")), 20);
    harness.RunFor(0.2);
    // The star has already left the middle again, but its passing started the one-second
    // countdown.
    EXPECT_FALSE(TheLevel()._isCorrect);
    // Less than a second has gone by since the star entered, so the cards can still be dragged.
    EXPECT_TRUE(harness.Get("HeartCard").GetComponent<Plumwick::Tools::Dragger>()->isActive);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("38_Slide").size(), 1u);
    // Brings the time since the entry to over a second. Leaving did not cancel the lock, and it
    // covers every card, not just the star.
    harness.RunFor(1.0);
    for (const char* card : {"StarCard", "CircleCard", "HeartCard"}) {
        EXPECT_FALSE(harness.Get(card).GetComponent<Plumwick::Tools::Dragger>()->isActive) << card;
    }
    EXPECT_FALSE(harness.Get("Arrow1").GetComponent<Plumwick::Tools::Toucher>()->isActive)
        << "the arrow at 0 was confirmed when the star went through";
}

}  // namespace
