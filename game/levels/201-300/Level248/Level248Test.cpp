/*
 * Drives the built seesaw level with real drags and checks both tips and the case where the balls
 * are split. Balls go in one at a time, since the level judges at the end of each drag, and the
 * tests then let time run for the torque, the crush or the reset. Objects are found by the names
 * the scene gives them, and the level's read-only getters show which zone holds which balls.
 */
#include "game/levels/201-300/Level248/Level248.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/PhysicsDragTest.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level248;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::DragAndHold;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 248;
// Must match the number of balls in the scene: with fewer dropped, the bar would never tip.
constexpr int BALLS = 4;

Level248& LevelOf() {
    return Plumwick::Testing::TheComponent<Level248>();
}

std::string BallName(int ball) {
    return "Ball" + std::to_string(ball + 1);
}

// Reads the collider on the ball's own object in unscaled units, so it gives 5 or 2.5, not the
// world size.
float OwnRadius(LevelHarness& harness, int ball) {
    return harness.Get(BallName(ball)).GetComponent<Engine::CircleCollider2D>()->Radius();
}

// In degrees; positive means the left end is down, negative the right.
float BarAngle(LevelHarness& harness) {
    return harness.Get("Bar").GetComponent<Engine::Rigidbody2D>()->Rotation();
}

// A spot inside the zone for each ball, two by two, clear of the zone's edges.
glm::vec3 SpotIn(LevelHarness& harness, const std::string& zone, int ball) {
    const glm::vec3 middle = harness.Get(zone).GetTransform().Position();
    // Ball 0 goes to the upper left, 1 upper right, 2 lower left and 3 lower right. With a radius
    // of 0.35 and offsets of 0.35, each ball reaches 0.70 from the middle, inside the zone's half
    // width of 0.75.
    return middle + glm::vec3{ball % 2 == 0 ? -0.35f : 0.35f, ball / 2 == 0 ? 0.35f : -0.35f, 0.0f};
}

void DropInto(LevelHarness& harness, const std::string& zone, int ball) {
    DragAndHold(harness, BallName(ball), SpotIn(harness, zone, ball));
    // The extra frames give the drag and trigger events time to be handled before the test looks
    // at the level.
    harness.Frames(2);
}

std::vector<glm::vec3> BallPositions(LevelHarness& harness) {
    std::vector<glm::vec3> positions;
    for (int ball = 0; ball < BALLS; ++ball) {
        positions.push_back(harness.Get(BallName(ball)).GetTransform().Position());
    }
    return positions;
}

TEST(Level248, EveryBallInTheRightZoneCrushesTheSmallBallsAndSolves) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (int ball = 0; ball < BALLS; ++ball) {
        DropInto(harness, "RightCorner", ball);
    }
    EXPECT_TRUE(LevelOf().IsTippedRight());
    // Drops the sounds of dragging from the record, so only what follows counts.
    Engine::Audio::Silent().ClearRecord();
    // The bar lands on the small balls, squashes them flat and reaches the ground.
    harness.RunFor(2.0);
    ASSERT_TRUE(LevelOf().IsPhysicsReleased());
    EXPECT_LT(BarAngle(harness), -25.0f);
    for (const char* small : {"SmallBall1", "SmallBall2"}) {
        // A crushed ball is switched off, not removed, so it can still be found by name.
        EXPECT_FALSE(harness.Get(small).ActiveSelf()) << small;
    }
    // The bar stays on each small ball while it flattens, yet each creaks only once.
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf("248_Ball_Squish_Explode_Creak").size(), 2u);
    // Released, the balls fall as solid dynamic bodies.
    const float before = harness.Get(BallName(0)).GetTransform().Position().y;
    harness.Frames(10);
    EXPECT_LT(harness.Get(BallName(0)).GetTransform().Position().y, before);
    for (int ball = 0; ball < BALLS; ++ball) {
        EXPECT_EQ(harness.Get(BallName(ball)).GetComponent<Engine::Rigidbody2D>()->BodyType(),
                  Engine::RigidbodyType2D::Dynamic);
    }
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level248, BallsSplitOrOutsideChangeNothingUntilTheLastOneJoins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    for (int ball = 0; ball < BALLS - 1; ++ball) {
        DropInto(harness, "RightCorner", ball);
    }
    // The last ball is dropped between the zones, then in the left one.
    DragAndHold(harness, BallName(BALLS - 1), {0.0f, 0.0f, 0.0f});
    harness.Frames(2);
    // The spot at (0, 0) lies above both zones, whose upper sides are at -0.59, so the ball keeps
    // its full radius of 5.
    EXPECT_EQ(OwnRadius(harness, BALLS - 1), 5.0f);
    EXPECT_EQ(OwnRadius(harness, 0), 2.5f);
    DropInto(harness, "LeftCorner", BALLS - 1);
    EXPECT_EQ(OwnRadius(harness, BALLS - 1), 2.5f);
    harness.RunFor(1.0);
    EXPECT_FALSE(LevelOf().IsEnded());
    // An exact zero holds because the bar is still kinematic and nothing has turned it.
    EXPECT_EQ(BarAngle(harness), 0.0f);
    EXPECT_EQ(LevelOf().InRight().size(), 3u);
    EXPECT_EQ(LevelOf().InLeft().size(), 1u);

    // Moving the last ball across also has to take it out of the left set, after which the right
    // one holds all four.
    DropInto(harness, "RightCorner", BALLS - 1);
    EXPECT_TRUE(LevelOf().IsTippedRight());
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level248, EveryBallOnTheLeftTipsTheBarAndEverythingReturnsAfterFiveSeconds) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before the first drag, to compare with where the reset puts the balls.
    const std::vector<glm::vec3> starts = BallPositions(harness);
    for (int ball = 0; ball < BALLS; ++ball) {
        DropInto(harness, "LeftCorner", ball);
    }
    EXPECT_TRUE(LevelOf().IsEnded());
    EXPECT_FALSE(LevelOf().IsTippedRight());
    // Past the 2 s torque ramp but well short of the 5 s reset, so the bar is still down on the
    // left.
    harness.RunFor(2.5);
    EXPECT_GT(BarAngle(harness), 20.0f);
    // Input is off while it tips.
    const glm::vec3 before = harness.Get(BallName(0)).GetTransform().Position();
    DragAndHold(harness, BallName(0), {0.0f, 0.5f, 0.0f});
    EXPECT_EQ(harness.Get(BallName(0)).GetTransform().Position(), before);

    // Brings the total to at least 5.5 s, just beyond the reset delay.
    harness.RunFor(3.0);
    EXPECT_FALSE(LevelOf().IsEnded());
    EXPECT_NEAR(BarAngle(harness), 0.0f, 0.01f);
    EXPECT_EQ(harness.Get("Bar").GetComponent<Engine::Rigidbody2D>()->BodyType(),
              Engine::RigidbodyType2D::Kinematic);
    // Leaves room for the 0.5 s fade, which starts only at the reset, to reach its final alpha.
    harness.RunFor(1.0);
    for (int ball = 0; ball < BALLS; ++ball) {
        const Engine::SceneObject& object = harness.Get(BallName(ball));
        EXPECT_NEAR(object.GetTransform().Position().x, starts[ball].x, 1e-4f) << ball;
        EXPECT_NEAR(object.GetTransform().Position().y, starts[ball].y, 1e-4f) << ball;
        EXPECT_EQ(OwnRadius(harness, ball), 5.0f);
        EXPECT_NEAR(object.GetComponentInChildren<Engine::SpriteRenderer>()->GetColor().a, 0.5f, 1e-3f);
    }
    EXPECT_FALSE(harness.FinishStatus().has_value());

    // Dragging works again, and the right side still solves.
    for (int ball = 0; ball < BALLS; ++ball) {
        // A second full round also shows that the sets were emptied and the saved state allows a
        // new tip.
        DropInto(harness, "RightCorner", ball);
    }
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

}  // namespace
