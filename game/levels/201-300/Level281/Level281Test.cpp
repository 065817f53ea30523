/*
 * Checks level 281 in two ways. The rules tests call the two static route functions directly with
 * tables of routes and box positions. The others open the level in a harness and play it by
 * tapping objects and running frames, steering by the box's real position. Since a tap on the box
 * toggles driving, these tests must keep track of whether it is moving.
 */
#include "game/levels/201-300/Level281/Level281.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level281;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 281;
// Where the box stands still to be beside each ball, and beside the big box, on the rail.
const glm::vec3 BESIDE_BALL[3] = {{0.3f, 0.8f, 0.0f}, {1.8f, -1.3f, 0.0f}, {0.6f, -3.2f, 0.0f}};
// On the left rail, the last leg before the loop closes, so a box coming from any of the balls
// gets here without passing its starting corner.
const glm::vec3 BESIDE_BIG_BOX{-1.8f, -1.2f, 0.0f};

Level281& LevelOf() {
    return Plumwick::Testing::TheComponent<Level281>();
}

glm::vec3 BoxPosition() {
    return LevelOf()._transportBox.SpriteRenderer->GetTransform().Position();
}

glm::vec3 BallPosition(int ball) {
    return LevelOf()._balls[static_cast<size_t>(ball)].SpriteRenderer->GetTransform().Position();
}

std::string BallName(int ball) {
    return "Ball" + std::to_string(ball + 1);
}

// Starts the box, lets it drive until it passes `stop` and taps it again there.
void DriveTo(LevelHarness& harness, const glm::vec3& stop) {
    // The box must be standing when this is called, or the first tap would stop it. A failed
    // ASSERT leaves only this function, so the calling test carries on.
    harness.Tap("TransportBox");
    ASSERT_TRUE(LevelOf()._transportBox.IsMoving);
    // The frame limit turns a box that misses the stop into a failure on the next line instead of
    // an endless loop.
    harness.FramesUntil([&] { return glm::distance(BoxPosition(), stop) <= 0.1f; }, 2000);
    ASSERT_LE(glm::distance(BoxPosition(), stop), 0.1f);
    harness.Tap("TransportBox");
    ASSERT_FALSE(LevelOf()._transportBox.IsMoving);
    // Gives the trigger events time to arrive before the caller taps a ball.
    harness.Frames(2);
}

void Deliver(LevelHarness& harness, int ball) {
    DriveTo(harness, BESIDE_BALL[ball]);
    harness.Tap(BallName(ball));
    // Longer than both the 0.5 second jump and the 0.6 second fade.
    harness.RunFor(0.7);
    ASSERT_EQ(LevelOf()._transportBox.CurrentHeldBall, &LevelOf()._balls[static_cast<size_t>(ball)]);
    DriveTo(harness, BESIDE_BIG_BOX);
    // The delivered count rises when the ball lands, so it cannot be read before this.
    harness.RunFor(0.7);
}

TEST(Level281Rules, TheBoxStartsTowardsTheEndOfItsSegmentElseTheNearestPoint) {
    const std::vector<glm::vec3> square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    struct Case {
        const char* what;
        std::vector<glm::vec3> route;
        glm::vec3 box;
        int target;
    };
    const Case cases[] = {
        {"on the first point", square, {0, 0, 0}, 1},
        {"halfway along the second side", square, {4, 2, 0}, 2},
        {"just off the last side", square, {0.04f, 2, 0}, 0},
        {"inside, nearest the third point", square, {3, 3.2f, 0}, 2},
        {"equally near two points: the earlier", square, {2, 2, 0}, 1},
        {"a single point", {{1, 1, 0}}, {5, 5, 0}, 0},
        {"no route", {}, {0, 0, 0}, 0},
    };
    // The inside case at (3, 3.2) misses every segment: even for the closest side the two
    // distances add up to about 4.39, above 4.1. The nearest point, index 2, therefore decides.
    for (const Case& c : cases) {
        EXPECT_EQ(Level281::InitialTargetIndex(c.route, c.box), c.target) << c.what;
    }
}

TEST(Level281Rules, StepsPassPointsWithinReachAndStopAfterOneRound) {
    const std::vector<glm::vec3> square = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
    const std::vector<glm::vec3> huddle = {{0, 0, 0}, {0.01f, 0, 0}, {0, 0.02f, 0}};
    struct Case {
        const char* what;
        std::vector<glm::vec3> route;
        int current;
        glm::vec3 box;
        int reached;
        std::optional<int> target;
    };
    const Case cases[] = {
        {"next point far away", square, 0, {0, 0, 0}, 0, 1},
        {"wraps after the last point", square, 3, {0, 4, 0}, 3, 0},
        {"next point within reach is passed", square, 0, {4.03f, 0, 0}, 1, 2},
        {"every point within reach", huddle, 0, {0, 0, 0}, 0, std::nullopt},
        {"a single far point", {{3, 0, 0}}, 0, {0, 0, 0}, 0, 0},
        {"a single point under the box", {{0, 0, 0}}, 0, {0, 0, 0}, 0, std::nullopt},
    };
    // In the huddle, all three points are within 0.02 of the box, under the limit of 0.05, so one
    // round ends where it began. A single far point is its own successor, so index 0 is both
    // reached and target.
    for (const Case& c : cases) {
        const Level281::Step step = Level281::NextTarget(c.route, c.current, c.box);
        EXPECT_EQ(step.reached, c.reached) << c.what;
        EXPECT_EQ(step.target, c.target) << c.what;
    }
}

TEST(Level281Test, ThreeBallsCarriedToTheBigBoxWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    // Carried in index order, so ball and place share an index.
    for (int ball = 0; ball < 3; ++ball) {
        Deliver(harness, ball);
        EXPECT_EQ(LevelOf().CollectedBallCount(), ball + 1);
        const glm::vec3 place = LevelOf()._bigBoxSlots[static_cast<size_t>(ball)]->GetTransform().Position();
        EXPECT_LT(glm::distance(BallPosition(ball), place), 1e-3f) << BallName(ball);
    }
    EXPECT_TRUE(LevelOf().IsCompleted());
    // Winning goes through StopBox, which must leave the ride loop silent.
    EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(LevelOf()._moveLoopSFX));
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

TEST(Level281Test, BallsIgnoreTapsUnlessTheBoxStandsBesideThemEmpty) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    const glm::vec3 start = BallPosition(0);

    // Far from the box, and then beside it while it drives past.
    harness.Tap(BallName(0));
    // The tap above came from about 2.2 units away, so the ball was not yet in the nearby list.
    harness.Tap("TransportBox");
    harness.FramesUntil([] { return glm::distance(BoxPosition(), BESIDE_BALL[0]) <= 0.1f; }, 2000);
    // Now the ball is in reach, and the tap is refused because the box is moving.
    harness.Tap(BallName(0));
    harness.RunFor(0.7);
    EXPECT_EQ(LevelOf()._transportBox.CurrentHeldBall, nullptr);
    EXPECT_LT(glm::distance(BallPosition(0), start), 1e-4f);
    // Stops the box, as DriveTo needs it at rest.
    harness.Tap("TransportBox");

    // With a ball aboard another one is left lying.
    DriveTo(harness, BESIDE_BALL[1]);
    harness.Tap(BallName(1));
    harness.RunFor(0.7);
    DriveTo(harness, BESIDE_BALL[2]);
    const glm::vec3 third = BallPosition(2);
    harness.Tap(BallName(2));
    harness.RunFor(0.7);
    // Still the second ball: the tap on the third neither swapped it nor added to it.
    EXPECT_EQ(LevelOf()._transportBox.CurrentHeldBall, &LevelOf()._balls[1]);
    EXPECT_LT(glm::distance(BallPosition(2), third), 1e-4f);
}

TEST(Level281Test, DrivingPastTheBigBoxDeliversNothingButStoppingThereDoes) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Frames(2);
    DriveTo(harness, BESIDE_BALL[2]);
    harness.Tap(BallName(2));
    harness.RunFor(0.7);

    harness.Tap("TransportBox");
    bool passed = false;
    for (int frame = 0; frame < 2000 && !passed; ++frame) {
        harness.Frames(1);
        // The big box's top edge is at -0.2 and the reach is 0.75, so above 0.55 the box can no
        // longer be touching it. From the bottom rail it gets this high only after driving up past
        // the big box.
        passed = BoxPosition().y > 0.6f;
    }
    ASSERT_TRUE(passed);
    EXPECT_EQ(LevelOf().CollectedBallCount(), 0);
    EXPECT_NE(LevelOf()._transportBox.CurrentHeldBall, nullptr);
    // The next round stops there.
    harness.Tap("TransportBox");
    // The tap just before has stopped the box, so this drives one more full round with the ball
    // still aboard.
    DriveTo(harness, BESIDE_BIG_BOX);
    harness.RunFor(0.7);
    EXPECT_EQ(LevelOf().CollectedBallCount(), 1);
    EXPECT_EQ(LevelOf()._transportBox.CurrentHeldBall, nullptr);
    // One ball of three is not a win.
    EXPECT_FALSE(harness.FinishStatus().has_value());
}

}  // namespace
