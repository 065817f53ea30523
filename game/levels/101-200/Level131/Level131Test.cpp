#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level131/Level131.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level131;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 131;
// Ball radius plus half a square, less a little, so a held square keeps touching the ball.
constexpr float TOUCH_OFFSET = 0.35f + 0.4f - 0.06f;
// How far the finger goes in one frame while it brings a square over.
constexpr float FINGER_STEP = 0.25f;

Level131& OpenLevel(const LevelHarness& harness) {
    Level131* level = Engine::FindObjectOfType<Level131>();
    if (!harness.LevelOpen() || level == nullptr) {
        throw std::logic_error("level 131 is not open");
    }
    return *level;
}

glm::vec3 PositionOf(const LevelHarness& harness, const std::string& name) {
    return harness.Get(name).GetTransform().Position();
}

int ChildrenNamed(const LevelHarness& harness, const std::string& container, const std::string& name) {
    int count = 0;
    for (const Engine::Transform* child : harness.Get(container).GetTransform().Children()) {
        count += child->GetSceneObject().Name() == name ? 1 : 0;
    }
    return count;
}

// A finger holding a square: it brings the square beside the ball, then keeps it pressed against
// the ball at `offset` from the ball's centre, frame after frame, until `done` or `maxFrames`.
class SquareFinger {
public:
    SquareFinger(LevelHarness& harness, const std::string& square) : _harness(harness) {
        _finger = PositionOf(harness, square);
        harness.Press(harness.ScreenPointOfWorld(_finger));
    }

    void GoTo(const glm::vec3& target) {
        while (glm::length(target - _finger) > FINGER_STEP) {
            _finger += glm::normalize(target - _finger) * FINGER_STEP;
            _harness.MoveTo(_harness.ScreenPointOfWorld(_finger));
        }
        _finger = target;
        _harness.MoveTo(_harness.ScreenPointOfWorld(_finger));
    }

    void PushBall(const glm::vec3& offset, int maxFrames, const std::function<bool()>& done) {
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            const glm::vec3 ball = PositionOf(_harness, "Ball");
            _finger = {ball.x + offset.x, ball.y + offset.y, 0.0f};
            _harness.MoveTo(_harness.ScreenPointOfWorld(_finger));
        }
    }

    void Lift() { _harness.Release(_harness.ScreenPointOfWorld(_finger)); }

private:
    LevelHarness& _harness;
    glm::vec3 _finger{0.0f};
};

// The orange square is thrown at the left triangle; both are gone.
void ThrowSquareAtTriangle(LevelHarness& harness) {
    harness.Drag("Square1", harness.ScreenPointOf(harness.Get("Triangle1")));
    harness.Frames(2);
}

class Level131Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level131Solve, OneSquareTakesATriangleTheOtherPushesTheBallIntoTheHole) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    Level131& level = OpenLevel(harness);
    harness.RunFor(0.3);

    ThrowSquareAtTriangle(harness);
    EXPECT_FALSE(harness.Get("Triangle1").ActiveSelf());
    EXPECT_FALSE(harness.Get("Square1").ActiveSelf());
    EXPECT_EQ(ChildrenNamed(harness, "ExplosionContainer", "ExplosionPiece"), 2 * level.explosionPiecesCount);
    EXPECT_GT(ChildrenNamed(harness, "TraceContainer", "Trace"), 0) << "the thrown square leaves a trail";

    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    SquareFinger finger(harness, "Square2");
    finger.GoTo({1.8f, ballStart.y + 1.4f, 0.0f});
    finger.GoTo({ballStart.x, ballStart.y + 1.4f, 0.0f});
    EXPECT_EQ(PositionOf(harness, "Ball"), ballStart) << "the square has not touched the ball yet";
    finger.PushBall({0.0f, TOUCH_OFFSET, 0.0f}, 600, [&] { return level.IsBallBeingAbsorbed(); });
    finger.Lift();
    ASSERT_TRUE(level.IsBallBeingAbsorbed());
    EXPECT_FALSE(level.TrianglesActive()) << "the triangles freeze while the ball is sucked in";
    EXPECT_TRUE(harness.Get("Triangle2").ActiveSelf()) << "the ball beat the second triangle";

    harness.RunFor(Level131::SUCK_IN_SECONDS + 0.1);
    EXPECT_FALSE(harness.Get("Ball").ActiveSelf());
    EXPECT_TRUE(level.IsOver());
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndAGlobalLocale, Level131Solve, ::testing::Values("en", "ar"));

// A triangle on the ball: the ball bursts, everything freezes, no win, then the whole scene is
// back at its start, squares and triangles lost on the way included.
TEST(Level131Test, ATriangleOnTheBallBurstsItAndTheLevelStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    Level131& level = OpenLevel(harness);
    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    const glm::vec3 square1Start = PositionOf(harness, "Square1");
    const glm::vec3 square2Start = PositionOf(harness, "Square2");
    // The triangles have been chasing since the level started.
    ASSERT_EQ(level.TriangleInitialPositions().size(), 2u);
    const glm::vec3 triangle1Start = level.TriangleInitialPositions()[0];
    const glm::vec3 triangle2Start = level.TriangleInitialPositions()[1];
    harness.RunFor(0.3);
    ThrowSquareAtTriangle(harness);
    ASSERT_FALSE(harness.Get("Square1").ActiveSelf());
    // The green square wanders off and stays where it was left.
    harness.Drag("Square2", harness.ScreenPointOfWorld({2.0f, -1.0f, 0.0f}));

    Engine::SceneObject& ball = harness.Get("Ball");
    for (int frame = 0; frame < 1500 && ball.ActiveSelf(); ++frame) {
        harness.Frames(1);
    }
    ASSERT_FALSE(ball.ActiveSelf()) << "the second triangle reached the ball";
    EXPECT_FALSE(level.TrianglesActive());
    EXPECT_EQ(ChildrenNamed(harness, "ExplosionContainer", "ExplosionPiece"), level.explosionPiecesCount);
    const glm::vec3 frozen = PositionOf(harness, "Triangle2");
    harness.RunFor(0.3);
    EXPECT_EQ(PositionOf(harness, "Triangle2"), frozen) << "the triangles wait out the burst";
    EXPECT_FALSE(level.IsOver());

    harness.RunFor(level.explosionDuration - 0.3 + 0.05);
    EXPECT_TRUE(ball.ActiveSelf()) << "the reset has begun";
    EXPECT_LT(glm::length(ball.GetTransform().Position() - ballStart), 1e-4f);
    EXPECT_TRUE(harness.Get("Square1").ActiveSelf());
    EXPECT_TRUE(harness.Get("Triangle1").ActiveSelf());
    EXPECT_EQ(ChildrenNamed(harness, "TraceContainer", "Trace"), 0);
    EXPECT_FALSE(level.TrianglesActive());

    harness.RunFor(level.resetFadeDuration + 0.05);
    EXPECT_TRUE(level.TrianglesActive());
    EXPECT_EQ(ChildrenNamed(harness, "ExplosionContainer", "ExplosionPiece"), 0) << "the pieces are gone";
    const std::pair<const char*, glm::vec3> starts[] = {{"Square1", square1Start},
                                                        {"Square2", square2Start},
                                                        {"Triangle1", triangle1Start},
                                                        {"Triangle2", triangle2Start}};
    for (const auto& [name, start] : starts) {
        // The triangles have chased again for a frame or two.
        EXPECT_LT(glm::length(PositionOf(harness, name) - start), 0.1f) << name;
        const auto* sprite = harness.Get(name).GetComponent<Engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->Enabled()) << name;
        EXPECT_NEAR(sprite->GetColor().a, 1.0f, 0.01f) << name;
    }
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
}

// The chase: above y 6 a triangle falls straight down, below it heads for the ball turned toward
// it; both at twice the triangle's size per second.
TEST(Level131Test, TrianglesDropThenChaseTheBallAtTwiceTheirSize) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    const Level131& level = OpenLevel(harness);
    Engine::SceneObject& high = harness.Get("Triangle2");
    Engine::SceneObject& low = harness.Get("Triangle1");
    const glm::vec3 highStart = high.GetTransform().Position();
    const glm::vec3 lowStart = low.GetTransform().Position();
    const glm::vec3 ball = PositionOf(harness, "Ball");
    ASSERT_GT(highStart.y, Level131::CHASE_CEILING);
    ASSERT_LT(lowStart.y, Level131::CHASE_CEILING);

    constexpr double SECONDS = 1.0;
    harness.RunFor(SECONDS);
    const float speed = 2.0f * Level131::GetObjectSize(low) * level.triangleSpeedMultiplier;
    EXPECT_NEAR(speed, 2.0f * 0.45f * level.triangleSpeedMultiplier, 0.01f);
    // One frame either side of the second.
    const float TOLERANCE = speed / 30.0f;

    const glm::vec3 high1 = high.GetTransform().Position();
    EXPECT_FLOAT_EQ(high1.x, highStart.x);
    EXPECT_NEAR(highStart.y - high1.y, speed * SECONDS, TOLERANCE);

    const glm::vec3 low1 = low.GetTransform().Position();
    EXPECT_NEAR(glm::length(low1 - lowStart), speed * SECONDS, TOLERANCE);
    // On the page: the triangles keep their own depth.
    const glm::vec2 along = glm::normalize(glm::vec2(low1 - lowStart));
    EXPECT_GT(glm::dot(along, glm::normalize(glm::vec2(ball - lowStart))), 0.999f) << "straight at the ball";
    const float expectedAngle = std::atan2(ball.y - low1.y, ball.x - low1.x) * 57.29578f + 90.0f;
    const float turned = low.GetTransform().EulerAngles().z;
    EXPECT_NEAR(std::remainder(turned - expectedAngle, 360.0f), 0.0f, 1.0f);

    // Once below the line it chases too: it leaves its column.
    harness.RunFor(3.0);
    EXPECT_LT(high.GetTransform().Position().x, highStart.x);
}

struct PushCase {
    const char* name;
    glm::vec3 squareOffset;
    glm::vec3 expectedDirection;
};

class Level131Push : public ::testing::TestWithParam<PushCase> {};

// The ball leaves the square's nearest point at one ball size per second for as long as they touch.
TEST_P(Level131Push, AHeldSquarePushesTheBallAwayFromItsNearestPoint) {
    const PushCase& push = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    OpenLevel(harness);
    harness.Frames(1);
    const glm::vec3 ballStart = PositionOf(harness, "Ball");
    SquareFinger finger(harness, "Square2");
    finger.GoTo(ballStart + push.squareOffset * 1.6f);
    ASSERT_EQ(PositionOf(harness, "Ball"), ballStart);

    constexpr int FRAMES = 30;
    finger.PushBall(push.squareOffset, FRAMES, [] { return false; });
    finger.Lift();
    const glm::vec3 moved = PositionOf(harness, "Ball") - ballStart;
    ASSERT_GT(glm::length(moved), 0.0f);
    EXPECT_GT(glm::dot(glm::normalize(moved), push.expectedDirection), 0.995f);
    const float ballSize = Level131::GetObjectSize(harness.Get("Ball"));
    EXPECT_NEAR(glm::length(moved), ballSize * FRAMES / 60.0f, 0.1f);
}

constexpr float DIAGONAL = 0.70710677f;
INSTANTIATE_TEST_SUITE_P(
    Sides, Level131Push,
    ::testing::Values(PushCase{"FromTheLeft", {-TOUCH_OFFSET, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                      PushCase{"FromBelow", {0.0f, -TOUCH_OFFSET, 0.0f}, {0.0f, 1.0f, 0.0f}},
                      // The square's corner is its nearest point: the push runs along the diagonal.
                      PushCase{"FromACorner", {0.6f, -0.6f, 0.0f}, {-DIAGONAL, DIAGONAL, 0.0f}}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

}  // namespace
