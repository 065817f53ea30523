/*
 * Checks level 57 at two depths: its static rules with tables of inputs, and the built scene with
 * simulated presses and releases. The scene tests open the level in a harness, swipe across the
 * board, and then read the level's own state, such as its placed circles, its extra wall and the
 * destinations it computes. The last test plays a full solution in two languages.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/levels/001-100/Level57/Level57.h"
#include "game/levels/001-100/Level57/Level57_CirclePosition.h"
#include "game/levels/001-100/Level57/Level57_MovingCircles.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"

namespace {

using Plumwick::Levels::Level57;
using Plumwick::Levels::Level57_CirclePosition;
using Plumwick::Levels::Level57_MovingCircles;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Direction = Level57::MoveDirection;

constexpr int LEVEL_ID = 57;
// Far above the 20-pixel minimum, so the helper's swipes always count.
constexpr float SWIPE_PIXELS = 120.0f;

Level57& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level57").GetComponent<Level57>();
}

// A swipe across the board's middle, then frames until every circle has stopped.
void Swipe(LevelHarness& harness, char direction) {
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("Cell3_4"));
    // Screen y grows upward, so 'D' is a negative y. Any letter other than U, D or L swipes right.
    const glm::vec2 delta = direction == 'U'   ? glm::vec2(0.0f, SWIPE_PIXELS)
                            : direction == 'D' ? glm::vec2(0.0f, -SWIPE_PIXELS)
                            : direction == 'L' ? glm::vec2(-SWIPE_PIXELS, 0.0f)
                                               : glm::vec2(SWIPE_PIXELS, 0.0f);
    harness.Press(from);
    // The halfway point imitates a drag; the level itself compares only the press and release
    // positions.
    harness.MoveTo(from + delta * 0.5f);
    harness.Release(from + delta);
    // A winning swipe keeps the board still for good.
    Level57& level = LevelOf(harness);
    const auto settled = [&] { return !level.IsMoving() || level.IsOver(); };
    // A fatal assertion in a helper returns from the helper alone, so the calling test goes on
    // after a timeout.
    ASSERT_TRUE(RunUntil(harness, settled, 5.0)) << direction;
}

int PlacedCircles(LevelHarness& harness) {
    int placed = 0;
    for (const auto& circle : LevelOf(harness).MovingCircles) {
        placed += circle->IsPlaced ? 1 : 0;
    }
    return placed;
}

// Turns "no destination" into nullopt, so a table can expect it like any other value. It only asks
// the level and moves nothing, so the cases do not affect each other and the start cell need not
// hold a circle.
std::optional<glm::ivec2> Destination(const Level57& level, Direction direction, glm::ivec2 from) {
    const Level57_CirclePosition* to = level.AvailablePosition(direction, from.x, from.y);
    return to != nullptr ? std::optional<glm::ivec2>(to->Position) : std::nullopt;
}

TEST(Level57Rules, SwipesNeedTwentyPixelsAndTheLargerAxisWinsWithDiagonalsVertical) {
    struct Case {
        glm::vec2 delta;
        std::optional<Direction> direction;
    };
    // The pairs sit on both sides of the limit: 19.9 fails and 20 passes. The diagonals show that
    // the length counts, not one axis: (14, 14) is about 19.8 long and fails, (15, 15) is about
    // 21.2 long and passes.
    const Case cases[] = {
        {{19.0f, 0.0f}, std::nullopt},      {{20.0f, 0.0f}, Direction::Right},
        {{-20.0f, 0.0f}, Direction::Left},  {{0.0f, 20.0f}, Direction::Up},
        {{0.0f, -19.9f}, std::nullopt},     {{0.0f, -20.0f}, Direction::Down},
        {{-30.0f, 10.0f}, Direction::Left}, {{10.0f, -30.0f}, Direction::Down},
        {{15.0f, 15.0f}, Direction::Up},    {{-15.0f, -15.0f}, Direction::Down},
        {{14.0f, 14.0f}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level57::SwipeOf(c.delta), c.direction) << c.delta.x << ", " << c.delta.y;
    }
}

TEST(Level57Rules, OnlyADownwardSwipeLeavingExactlySixBelowBringsTheExtraWall) {
    struct Case {
        Direction direction;
        int lower;
        bool wall;
    };
    // Five and seven guard against the exact match being loosened to "at least" or "at most" six.
    const Case cases[] = {
        {Direction::Down, 6, true}, {Direction::Down, 5, false}, {Direction::Down, 7, false},
        {Direction::Up, 6, false},  {Direction::Left, 6, false}, {Direction::Right, 6, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level57::BringsExtraWall(c.direction, c.lower), c.wall)
            << static_cast<int>(c.direction) << " " << c.lower;
    }
    EXPECT_TRUE(Level57_MovingCircles::StopsAtEdge(Direction::Up, {3, 4}));
    EXPECT_TRUE(Level57_MovingCircles::StopsAtEdge(Direction::Down, {3, 2}));
    EXPECT_FALSE(Level57_MovingCircles::StopsAtEdge(Direction::Down, {3, 5}));
    EXPECT_TRUE(Level57_MovingCircles::StopsAtEdge(Direction::Right, {6, 1}));
    EXPECT_FALSE(Level57_MovingCircles::StopsAtEdge(Direction::Left, {1, 1}));
}

TEST(Level57Test, DestinationsStopBeforeWallsCirclesAndPlacedCircles) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const Level57& level = LevelOf(harness);
    struct Case {
        glm::ivec2 from;
        Direction direction;
        std::optional<glm::ivec2> to;
    };
    // The start: circles on x 2..4, y 0..2; walls under the middle column and beside the block.
    const Case start[] = {
        {{2, 2}, Direction::Down, glm::ivec2(2, 7)},  // through the way down
        {{3, 2}, Direction::Down, std::nullopt},      // a wall right below
        {{2, 0}, Direction::Down, std::nullopt},      // a circle right below
        {{4, 0}, Direction::Right, std::nullopt},     // the wall beside the block
        {{6, 4}, Direction::Left, glm::ivec2(0, 4)},  // a free row to the edge
        {{0, 7}, Direction::Up, glm::ivec2(0, 4)},    // under the middle row's wall
        {{6, 0}, Direction::Up, std::nullopt},        // nothing beyond
        {{2, 7}, Direction::Up, glm::ivec2(2, 3)},    // up to the circle above
    };
    for (const Case& c : start) {
        EXPECT_EQ(Destination(level, c.direction, c.from), c.to) << c.from.x << "," << c.from.y;
    }

    // The outer columns fall through the openings at (2, 3) and (4, 3) and fill rows 5 to 7, all
    // targets. The middle column stays above the wall at (3, 3), which gives six placed circles
    // and six in the lower part.
    Swipe(harness, 'D');
    EXPECT_EQ(PlacedCircles(harness), 6);
    EXPECT_TRUE(level.WallAppeared()) << "six circles went below";
    // The extra wall stands at (4, 4), so slides to the right along row 4 now end at (3, 4). The
    // middle target column is still empty, so (3, 4) reaches down to (3, 7).
    const Case afterDown[] = {
        {{2, 4}, Direction::Down, std::nullopt},   // a placed circle right below
        {{3, 4}, Direction::Right, std::nullopt},  // the extra wall
        {{3, 4}, Direction::Down, glm::ivec2(3, 7)},
        {{0, 4}, Direction::Right, glm::ivec2(3, 4)},
    };
    for (const Case& c : afterDown) {
        EXPECT_EQ(Destination(level, c.direction, c.from), c.to) << c.from.x << "," << c.from.y;
    }
}

TEST(Level57Test, ShortSwipesAndSwipesDuringAMoveDoNothing) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("Cell3_4"));
    harness.Press(from);
    // One pixel short of the minimum, so no move may start.
    harness.Release(from + glm::vec2(0.0f, -19.0f));
    EXPECT_FALSE(LevelOf(harness).IsMoving());

    harness.Press(from);
    // Slightly slanted on purpose: the y part is larger, so it still counts as Down.
    harness.Release(from + glm::vec2(5.0f, -60.0f));
    ASSERT_TRUE(LevelOf(harness).IsMoving());
    // Still sliding: a swipe up now is ignored.
    harness.Press(from);
    harness.Release(from + glm::vec2(0.0f, 80.0f));
    ASSERT_TRUE(RunUntil(
        harness, [&] { return !LevelOf(harness).IsMoving(); }, 5.0));
    EXPECT_EQ(PlacedCircles(harness), 6) << "the circles stayed down";
}

// The parameter is the language code the level is opened with.
class Level57Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level57Test, ASwipeSequencePlacesAllNineCirclesAndWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // The first swipe places six circles and brings the wall at (4, 4). The wall then stops each
    // of the other three at (3, 4) on a swipe right, above the middle target column, and the next
    // swipe down drops it in. They land on swipes 7, 9 and 12, at (3, 7), (3, 6) and (3, 5).
    const std::string moves = "DLDLDRDRDURD";
    for (const char move : moves) {
        // Checked before each swipe, so the win has to come from the twelfth and no earlier one.
        ASSERT_FALSE(LevelOf(harness).IsOver()) << "won before the last swipe";
        Swipe(harness, move);
    }
    EXPECT_EQ(harness.RunUntilFinished(), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndChinese, Level57Test, ::testing::Values("en", "zh"));

}  // namespace
