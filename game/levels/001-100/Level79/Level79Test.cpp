/*
 * Plays level 79 the way a player would: boxes are dragged into place, the ball is tapped, and the
 * level's own flags are polled frame by frame until they turn. The shared helpers place a box,
 * compare the doors with their recorded starting places and wait with a time limit. One test
 * follows the winning route, one lets the ball hit a wall and then plays again in the same level
 * after the reset, and one switches the level off while a reset is pending. The order matters
 * throughout: the boxes go down before the tap, since the ball sets off on it.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level79/Level79.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level79;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::TheComponent;

constexpr int LEVEL_ID = 79;
// On the ball's way down, and under the exit at the same height.
const glm::vec3 UNDER_BALL{0.0f, -0.8f, 0.0f};
const glm::vec3 UNDER_EXIT{1.7f, -0.8f, 0.0f};

glm::vec3 PositionOf(LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

// Leads the box by its middle to the point.
void PlaceBox(LevelHarness& harness, const std::string& name, const glm::vec3& world) {
    // The drag starts from wherever the box is now, so this also works on a box that was moved
    // earlier or sent home by a reset.
    harness.DragThrough({PositionOf(harness, name), world});
    harness.Frames(2);
    // Depth is left out of the comparison, and a twentieth of a unit is close enough. A failed
    // ASSERT returns from this helper alone; the calling test carries on.
    ASSERT_LT(glm::distance(glm::vec2(PositionOf(harness, name)), glm::vec2(world)), 0.05f) << name;
}

// True needs both: every door within 0.01 of its initialPosition, and the level still open. A
// false result can therefore also mean that the level has closed.
bool DoorsAtRest(LevelHarness& harness, const Level79& level) {
    for (const Level79::DoorPiece& door : level.doorPieces) {
        const glm::vec3 now = door.root.Get()->Position();
        if (glm::distance(now, door.initialPosition) > 0.01f) {
            return false;
        }
    }
    return harness.LevelOpen();
}

// Frames until the level's state says so, at most `seconds` of game time.
template <class Condition>
bool RunUntil(LevelHarness& harness, double seconds, Condition condition) {
    // Counts game time at 60 frames a second, so 2.0 seconds is at most 120 frames. The condition
    // is tested before each frame, and a state that already holds costs no frame at all.
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
        if (condition()) {
            return true;
        }
        harness.Frames(1);
    }
    // One more look after the last frame, or a condition that turned true in that very frame would
    // be missed.
    return condition();
}

class Level79Solve : public ::testing::TestWithParam<const char*> {};

// redirectBoxes[0] is BoxRight and redirectBoxes[1] is BoxUp, so the two waits below also prove
// the order in which the ball meets them.
TEST_P(Level79Solve, BoxesUnderTheBallAndUnderTheExitLeadItOutThroughTheOpenedDoors) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level79& level = TheComponent<Level79>();
    const glm::vec3 ballStart = PositionOf(harness, "Ball");

    PlaceBox(harness, "BoxRight", UNDER_BALL);
    PlaceBox(harness, "BoxUp", UNDER_EXIT);
    harness.RunFor(0.5);
    // Placing the boxes must not launch anything, and the ball's position is compared exactly
    // because it should not have moved at all.
    EXPECT_FALSE(level.BallLaunched());
    EXPECT_EQ(PositionOf(harness, "Ball"), ballStart) << "the ball waits for its tap";

    harness.Tap("Ball");
    EXPECT_TRUE(level.BallLaunched());
    ASSERT_TRUE(RunUntil(harness, 2.0, [&] { return level.redirectBoxes[0].onHitted; }));
    EXPECT_FALSE(level.redirectBoxes[1].onHitted);
    ASSERT_TRUE(RunUntil(harness, 3.0, [&] { return level.redirectBoxes[1].onHitted; }));
    // Checked in the frame the second hit is seen, while the ball is still at that box; a later
    // check could find the doors already moving.
    EXPECT_TRUE(DoorsAtRest(harness, level)) << "the doors wait until the ball leaves the last box";

    ASSERT_TRUE(RunUntil(harness, 3.0, [&] { return level.HasWon(); }));
    EXPECT_FALSE(DoorsAtRest(harness, level));
    EXPECT_FALSE(level.IsFailResetInProgress());
    // HasWon turns true before the level reports its finish, so the status gets up to eight more
    // seconds to arrive.
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

// The parameter is the language the harness opens the level in; the whole solution is played once
// for each.
INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level79Solve, ::testing::Values("en", "ar"));

TEST(Level79Test, AWallBlowsTheBallUpAndTheResetForgetsTheBoxesItVisited) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level79& level = TheComponent<Level79>();
    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    const glm::vec3 rightBoxHome = PositionOf(harness, "BoxRight");

    // The right box alone sends the ball into the right wall.
    PlaceBox(harness, "BoxRight", UNDER_BALL);
    harness.Tap("Ball");
    harness.Frames(3);
    // Three frames after the tap the ball is falling. If the second tap relaunched or stopped it,
    // the height three frames later would not be lower.
    const float heightAfterLaunch = PositionOf(harness, "Ball").y;
    harness.Tap("Ball");
    harness.Frames(3);
    EXPECT_LT(PositionOf(harness, "Ball").y, heightAfterLaunch) << "a tap in flight changes nothing";
    ASSERT_TRUE(RunUntil(harness, 3.0, [&] { return level.IsFailResetInProgress(); }));
    EXPECT_TRUE(level.redirectBoxes[0].onHitted);
    // Read in the frame the reset is first seen pending, so it is the place of the explosion and
    // serves as the reference for the standstill check.
    const glm::vec3 explodedAt = PositionOf(harness, "Ball");
    EXPECT_GT(explodedAt.x, 1.8f) << "it blew up at the right wall";
    harness.Frames(5);
    EXPECT_EQ(PositionOf(harness, "Ball"), explodedAt) << "the ball stops where it blew up";

    // The flag drops once the reset has run; the extra 0.4 seconds let things settle before the
    // positions are compared with those taken at the start.
    ASSERT_TRUE(RunUntil(harness, 1.0, [&] { return !level.IsFailResetInProgress(); }));
    harness.RunFor(0.4);
    EXPECT_FALSE(level.BallLaunched());
    EXPECT_FALSE(level.redirectBoxes[0].onHitted);
    EXPECT_LT(glm::distance(PositionOf(harness, "Ball"), ballStart), 0.001f);
    EXPECT_LT(glm::distance(PositionOf(harness, "BoxRight"), rightBoxHome), 0.001f) << "boxes go home";

    // Were the right box still counted, the doors would open as the up box sends the ball off.
    PlaceBox(harness, "BoxUp", UNDER_BALL);
    // The second launch happens in the same level instance, so anything the reset had failed to
    // clear would show up in this round.
    harness.Tap("Ball");
    ASSERT_TRUE(RunUntil(harness, 2.0, [&] { return level.redirectBoxes[1].onHitted; }));
    ASSERT_TRUE(RunUntil(harness, 3.0, [&] { return level.IsFailResetInProgress(); }));
    EXPECT_TRUE(DoorsAtRest(harness, level));
    EXPECT_FALSE(level.HasWon());
    // An empty result means no finish was reported within the two seconds: a blown-up ball leads
    // to another try and does not end the level.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level79Test, AResetStillPendingWhenTheLevelGoesAwayNeverRuns) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const Level79& level = TheComponent<Level79>();
    // Nothing under the ball: it drops straight onto the bottom wall.
    harness.Tap("Ball");
    ASSERT_TRUE(RunUntil(harness, 3.0, [&] { return level.IsFailResetInProgress(); }));
    const glm::vec3 explodedAt = PositionOf(harness, "Ball");

    // Switched off while the reset is still waiting. The 1.5 seconds that follow are longer than
    // the one second in which the test above expects a reset to be over, so a surviving reset
    // would have moved the ball by then.
    harness.Get("Level79").SetActive(false);
    harness.RunFor(1.5);
    EXPECT_EQ(PositionOf(harness, "Ball"), explodedAt) << "the reset went with the level";
    // The flag stays up because the code that lowers it belongs to the reset that did not run.
    EXPECT_TRUE(level.IsFailResetInProgress());
}

}  // namespace
