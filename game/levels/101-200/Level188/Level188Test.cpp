/*
 * Tests the stacking rule on plain numbers, then the drags in the running level. The scene tests
 * move balls by offsets from their present place and read the level's flags, its draggers and the
 * positions. One plays a full solution; the other lets ball 3 go at various distances from its
 * start and follows the reset to its end. StartOf relies on positions the level records in its
 * Start, so it is of use only after the level has run its first frames.
 */
#include "game/levels/101-200/Level188/Level188.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level188;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 188;
constexpr float AT = 0.01f;
// Shake and glide back.
constexpr double RESET_SECONDS = 0.7;

Level188& LevelOf() {
    return Plumwick::Testing::TheComponent<Level188>();
}

std::string BallName(int number) {
    return "Ball" + std::to_string(number);
}

glm::vec3 PositionOf(LevelHarness& harness, int number) {
    return harness.Get(BallName(number)).GetTransform().Position();
}

// Takes ball numbers 1 to 4 and reads the level's own record, so tests need no copy of the scene's
// layout.
glm::vec3 StartOf(int number) {
    const Level188& level = LevelOf();
    const Level188::BallItem* balls[] = {&level._ball1, &level._ball2, &level._ball3, &level._ball4};
    return balls[number - 1]->StartPos;
}

// Legs are relative and add up: from the ball's place, a leg of (0, 1) followed by (0.03, -1) ends
// at (0.03, 0). The two extra frames let the level react to the release before the caller looks.
void DragBy(LevelHarness& harness, int number, const std::vector<glm::vec3>& legs) {
    std::vector<glm::vec3> points = {PositionOf(harness, number)};
    for (const glm::vec3& leg : legs) {
        points.push_back(points.back() + leg);
    }
    harness.DragThrough(points);
    harness.Frames(2);
}

// Listed by ball number, so a failure shows which ball's dragger is in the wrong state. The
// references are followed unchecked and need a scene with four draggers.
std::vector<bool> DraggersActive() {
    const Level188& level = LevelOf();
    return {level._ball1.Dragger->isActive, level._ball2.Dragger->isActive, level._ball3.Dragger->isActive,
            level._ball4.Dragger->isActive};
}

struct StackCase {
    const char* name;
    // Given by ball number, not by place in the stack: a correct row reads lowest, highest, second
    // highest, second lowest.
    float y1, y2, y3, y4;
    bool stacked;
};

class Level188Stack : public ::testing::TestWithParam<StackCase> {};

TEST_P(Level188Stack, FromTheBottomOneFourThreeTwoEachAtLeastAUnitHigher) {
    const StackCase& stack = GetParam();
    EXPECT_EQ(Level188::IsStacked(stack.y1, stack.y2, stack.y3, stack.y4), stack.stacked);
}

// The three short rows each miss a different gap by 0.001, so dropping any one comparison from the
// rule makes a row fail. WideGaps shows that gaps may differ, here 1.5, 1.5 and 2.5.
INSTANTIATE_TEST_SUITE_P(Heights, Level188Stack,
                         ::testing::Values(StackCase{"GapsOfExactlyOne", 0.0f, 3.0f, 2.0f, 1.0f, true},
                                           StackCase{"WideGaps", -3.0f, 2.5f, 0.0f, -1.5f, true},
                                           StackCase{"JustOverOne", 0.0f, 3.01f, 2.005f, 1.002f, true},
                                           StackCase{"FirstGapShort", 0.0f, 3.0f, 2.0f, 0.999f, false},
                                           StackCase{"SecondGapShort", 0.0f, 3.0f, 1.999f, 1.0f, false},
                                           StackCase{"ThirdGapShort", 0.0f, 2.999f, 2.0f, 1.0f, false},
                                           StackCase{"AllLevel", 0.0f, 0.0f, 0.0f, 0.0f, false},
                                           StackCase{"TwoAtTheBottom", 1.0f, 0.0f, 3.0f, 2.0f, false},
                                           StackCase{"InNumberOrder", 0.0f, 1.0f, 2.0f, 3.0f, false},
                                           StackCase{"UpsideDown", 3.0f, 0.0f, 1.0f, 2.0f, false}),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

class Level188Solve : public ::testing::TestWithParam<const char*> {};

// From a common height of -0.3, ball 2 goes to 1.3, ball 4 to -1.8 and ball 1 to -3.1, while ball
// 3 stays. The gaps are then 1.3, 1.5 and 1.6. Before the last drag the first gap is -1.8 - (-0.3)
// = -1.5, so the level is still open.
TEST_P(Level188Solve, StackingAroundBallThreeWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Created after the opening frames, so the check made in the level's Start is not counted and
    // each release adds one entry.
    CapturingLogSink log;
    // Far apart sideways; only the heights count.
    DragBy(harness, 2, {{-1.2f, 1.6f, 0.0f}});
    EXPECT_EQ(log.Count("g1:"), 1u) << "every check logs its gaps";
    DragBy(harness, 4, {{0.0f, -1.5f, 0.0f}});
    EXPECT_FALSE(LevelOf().Won());
    DragBy(harness, 1, {{0.4f, -2.8f, 0.0f}});
    EXPECT_EQ(log.Count("g1:"), 3u);
    EXPECT_TRUE(LevelOf().Won());
    EXPECT_FALSE(LevelOf().Resetting());
    // Winning switches the draggers off, so the finished stack cannot be pulled apart.
    EXPECT_EQ(DraggersActive(), std::vector<bool>(4, false));
    EXPECT_LT(glm::distance(PositionOf(harness, 3), StartOf(3)), AT) << "ball 3 never moved";
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level188Solve, ::testing::Values("en", "ar"));

struct BallThreeCase {
    const char* name;
    // Where ball 3 is let go, from its start, after it went up a unit first.
    glm::vec3 releasedAt;
    bool resets;
};

class Level188BallThree : public ::testing::TestWithParam<BallThreeCase> {};

TEST_P(Level188BallThree, ReleasingBallThreeAwayFromItsStartShakesEveryBallBack) {
    const BallThreeCase& release = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Gives the reset something to undo: without a moved ball 2, the later position checks could
    // not tell a return from standing still.
    DragBy(harness, 2, {{0.0f, 1.5f, 0.0f}});
    const glm::vec3 movedTwo = PositionOf(harness, 2);
    ASSERT_GT(glm::distance(movedTwo, StartOf(2)), 1.0f);

    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // The second leg takes the first one back, so the ball ends at releasedAt from its start
    // although it was a whole unit away on the path. This proves that only the place of release
    // decides.
    DragBy(harness, 3, {up, release.releasedAt - up});
    // Read two frames after the release, well inside the 0.7 seconds a reset takes.
    EXPECT_EQ(LevelOf().Resetting(), release.resets);
    if (!release.resets) {
        EXPECT_NEAR(glm::distance(PositionOf(harness, 3), StartOf(3)), glm::length(release.releasedAt),
                    0.005f)
            << "let go where it was meant to be";
        EXPECT_LT(glm::distance(PositionOf(harness, 2), movedTwo), AT) << "nothing goes back";
        EXPECT_EQ(DraggersActive(), std::vector<bool>(4, true));
        return;
    }
    EXPECT_EQ(DraggersActive(), std::vector<bool>(4, false));

    // Mid-shake a drag moves nothing.
    harness.RunFor(0.1);
    const glm::vec3 shakingOne = PositionOf(harness, 1);
    DragBy(harness, 1, {{0.0f, -1.5f, 0.0f}});
    // The limit of 0.5 leaves room for the shake, whose strength is 0.18 by default, yet is far
    // below the 1.5 of the attempted drag.
    EXPECT_LT(glm::distance(PositionOf(harness, 1), StartOf(1)), 0.5f);
    EXPECT_LT(glm::distance(shakingOne, StartOf(1)), 0.5f);

    // The full reset time is waited on top of what has already passed, so the glide is over by
    // now.
    harness.RunFor(RESET_SECONDS);
    EXPECT_FALSE(LevelOf().Resetting());
    for (int number = 1; number <= 4; ++number) {
        EXPECT_LT(glm::distance(PositionOf(harness, number), StartOf(number)), AT) << "ball " << number;
    }
    EXPECT_EQ(DraggersActive(), std::vector<bool>(4, true));
    // The reset ends with another win check. The balls are level again, so the gaps are 0 and
    // nothing is won.
    EXPECT_FALSE(LevelOf().Won());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// Offsets of 0.03 and 0.07 lie on either side of the level's default threshold of 0.05. Keep them
// so if that value changes.
INSTANTIATE_TEST_SUITE_P(Releases, Level188BallThree,
                         ::testing::Values(BallThreeCase{"BackOnItsStart", {0.0f, 0.0f, 0.0f}, false},
                                           BallThreeCase{
                                               "JustShortOfTheThreshold", {0.03f, 0.0f, 0.0f}, false},
                                           BallThreeCase{"JustPastTheThreshold", {0.0f, 0.07f, 0.0f}, true},
                                           BallThreeCase{"FarAway", {-1.0f, 1.0f, 0.0f}, true}),
                         [](const ::testing::TestParamInfo<BallThreeCase>& info) { return info.param.name; });

}  // namespace
