/*
 * Plays the four-ball level with simulated swipes and checks its rules directly. One test swipes a
 * full solution in two languages; another sends green home too early, then checks the shake, the
 * blocked input and the return to the start. The rule tests call BallOffset, SwipeStep,
 * WrapPosition and IsOutside with tables of cases. The helpers take positions from the running
 * scene, so a swipe starts wherever the named ball is at that moment.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level78/Level78.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level78;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Ball = Level78::Ball;

constexpr int LEVEL_ID = 78;
// Well above the level's default threshold of 50 pixels, so each of these swipes counts.
constexpr float SWIPE_PIXELS = 120.0f;
// Longer than the default move of 0.18 s, so a step is over before the next swipe; touches during
// a move are ignored.
constexpr double STEP_SECONDS = 0.4;
const char* const BALLS[] = {"GreenBall", "BlueBall", "RedBall", "YellowBall"};

Level78& LevelOf(LevelHarness& harness) {
    return *harness.Get("Level78").GetComponent<Level78>();
}

glm::vec2 At(LevelHarness& harness, const std::string& name) {
    return glm::vec2(harness.Get(name).GetTransform().Position());
}

// The screen directions of world right and up, read from two boxes (green's box stands right of and
// below yellow's).
glm::vec2 ScreenUnit(LevelHarness& harness) {
    // Only the signs of the differences are used, which lets the swipes work whichever way screen
    // y grows.
    const glm::vec2 green = harness.ScreenPointOf(harness.Get("GreenBox"));
    const glm::vec2 yellow = harness.ScreenPointOf(harness.Get("YellowBox"));
    return {green.x > yellow.x ? 1.0f : -1.0f, yellow.y > green.y ? 1.0f : -1.0f};
}

// Takes L, R or U; any other letter swipes down. It returns only after the step has had time to
// finish.
void Swipe(LevelHarness& harness, const std::string& from, char direction) {
    const glm::vec2 unit = ScreenUnit(harness);
    const glm::vec2 dir = direction == 'L'   ? glm::vec2(-unit.x, 0.0f)
                          : direction == 'R' ? glm::vec2(unit.x, 0.0f)
                          : direction == 'U' ? glm::vec2(0.0f, unit.y)
                                             : glm::vec2(0.0f, -unit.y);
    const glm::vec2 start = harness.ScreenPointOf(harness.Get(from));
    harness.Drag(start, start + dir * SWIPE_PIXELS, 6);
    harness.RunFor(STEP_SECONDS);
}

class Level78Test : public ::testing::TestWithParam<const char*> {};

TEST_P(Level78Test, SwipingTheGreenBallHomeLastWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    Level78& level = LevelOf(harness);
    // Red lands on swipe 1, yellow on 4, blue on 5 and green on 7. Green goes from (-1, -3) to
    // (-2, -3), (-2, -4), (-2, -5), (-2, -4), (-3, -4), (-2, -4) and (-1, -4), reaching its box
    // only after the other three are home.
    const std::string moves = "LDDULRR";
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(std::string("swipe ") + moves[i] + " #" + std::to_string(i + 1));
        // Checked before each swipe, so a win that comes too early is caught.
        EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        Swipe(harness, "GreenBall", moves[i]);
        EXPECT_FALSE(level.FailResetInProgress());
        if (i == 0) {
            EXPECT_TRUE(level.redBall.IsSolved) << "the first step lands red";
            EXPECT_NEAR(glm::length(At(harness, "GreenBall") - glm::vec2(-2.0f, -3.0f)), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::length(At(harness, "BlueBall") - glm::vec2(3.0f, -2.0f)), 0.0f, 1e-3f);
            EXPECT_NEAR(glm::length(At(harness, "YellowBall") - glm::vec2(0.0f, -3.0f)), 0.0f, 1e-3f);
        }
    }
    // Red was solved by the first swipe, so this shows that the six later ones left it alone.
    EXPECT_NEAR(glm::length(At(harness, "RedBall") - At(harness, "RedBox")), 0.0f, 1e-3f)
        << "a solved ball stays on its box while the others move";
    EXPECT_TRUE(level.greenBall.IsSolved);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndTurkish, Level78Test, ::testing::Values("en", "tr"));

TEST(Level78WrongMoves, LandingTheGreenBallEarlyShakesTheCameraAndStartsOver) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level78& level = LevelOf(harness);
    glm::vec2 starts[4];
    for (int i = 0; i < 4; ++i) {
        starts[i] = At(harness, BALLS[i]);
    }
    Engine::Transform& camera = Engine::Camera::Main()->GetTransform();
    const glm::vec3 cameraRest = camera.Position();

    const glm::vec2 from = harness.ScreenPointOf(harness.Get("GreenBall"));
    const glm::vec2 down{0.0f, -ScreenUnit(harness).y * SWIPE_PIXELS};
    harness.Drag(from, from + down, 6);
    harness.Frames(1);
    // The failure is decided when the swipe is released, not when a move ends, so one more frame
    // is enough.
    ASSERT_TRUE(level.FailResetInProgress()) << "green is right above its box";
    EXPECT_NEAR(glm::length(At(harness, "GreenBall") - starts[0]), 0.0f, 1e-4f) << "green does not move";
    float shake = 0.0f;
    for (int i = 0; i < 8; ++i) {
        harness.Frames(1);
        // Keeps the largest offset, because a shaking camera can be close to its rest position in
        // any single frame.
        shake = std::max(shake, glm::length(camera.Position() - cameraRest));
    }
    EXPECT_GT(shake, 0.01f) << "the camera shakes";
    EXPECT_NE(At(harness, "BlueBall"), starts[1]) << "the other balls still make their step";

    // Input stays blocked until the reset.
    harness.Drag(harness.ScreenPointOf(harness.Get("GreenBall")), from + down, 3);
    // Longer than the 0.3 s pause before the reset. Had the blocked swipe been accepted, the balls
    // would not be at their starts below.
    harness.RunFor(0.4);
    EXPECT_FALSE(level.FailResetInProgress());
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::length(At(harness, BALLS[i]) - starts[i]), 0.0f, 1e-4f) << BALLS[i] << " is back";
    }
    EXPECT_NEAR(glm::length(camera.Position() - cameraRest), 0.0f, 1e-4f);

    // A swipe that starts off the green ball moves nothing.
    const glm::vec2 off = harness.ScreenPointOf(harness.Get("BlueBall"));
    // Blue lies outside the green ball's collider, so the touch never becomes a drag even though
    // 120 pixels is long enough for a step.
    harness.Drag(off, off + glm::vec2(-SWIPE_PIXELS, 0.0f), 6);
    harness.RunFor(STEP_SECONDS);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::length(At(harness, BALLS[i]) - starts[i]), 0.0f, 1e-4f) << BALLS[i];
    }
    // No finish status after 2 s: neither the failure nor the ignored swipe ends the level.
    EXPECT_EQ(harness.RunUntilFinished(2.0), std::nullopt);
}

TEST(Level78Rules, EachBallMovesByItsOwnRowOfTheTable) {
    struct Case {
        int dx;
        int dy;
        glm::vec2 green, blue, red, yellow;
    };
    const Case cases[] = {
        {-1, 0, {-1, 0}, {0, -2}, {0, 1}, {2, 0}},
        {1, 0, {1, 0}, {0, 2}, {-1, 0}, {0, -2}},
        {0, -1, {0, -1}, {-2, 0}, {0, -1}, {0, 2}},
        {0, 1, {0, 1}, {2, 0}, {1, 0}, {-2, 0}},
        // A diagonal swipe adds both rows.
        {1, 1, {1, 1}, {2, 2}, {0, 0}, {-2, -2}},
        {0, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}},
    };
    // BallOffset is static and returns whole units, so these cases need no running level and
    // compare exactly.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
        EXPECT_EQ(Level78::BallOffset(Ball::Green, c.dx, c.dy), c.green);
        EXPECT_EQ(Level78::BallOffset(Ball::Blue, c.dx, c.dy), c.blue);
        EXPECT_EQ(Level78::BallOffset(Ball::Red, c.dx, c.dy), c.red);
        EXPECT_EQ(Level78::BallOffset(Ball::Yellow, c.dx, c.dy), c.yellow);
    }
}

TEST(Level78Rules, AnAxisStepsOnlyWhenItAloneReachesTheThreshold) {
    struct Case {
        glm::vec2 delta;
        glm::ivec2 step;
    };
    // The threshold itself counts: 50 makes a step and 49.9 does not. In (-80, 10) the small
    // vertical drift is dropped, while (60, 55) steps on both axes.
    const Case cases[] = {
        {{40, 40}, {0, 0}},  // 57 px long, yet no axis reaches 50
        {{49.9f, 0}, {0, 0}}, {{50, 0}, {1, 0}},  {{-80, 10}, {-1, 0}},
        {{0, -50}, {0, -1}},  {{60, 55}, {1, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level78::SwipeStep(c.delta, 50.0f), c.step) << c.delta.x << "," << c.delta.y;
    }
}

TEST(Level78Rules, ABallPastAnEdgeComesInOnTheOppositeEdge) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    const Level78& level = LevelOf(harness);
    struct Case {
        glm::vec3 target;
        glm::vec3 landing;
        bool outside;
    };
    // The numbers rest on the default limits of 3.5 and 7, which the scene leaves as they are. The
    // second case has z = 2 to show that depth passes through, and the last one leaves by two
    // edges at once.
    const Case cases[] = {
        {{3.5f, 0, 0}, {3.5f, 0, 0}, false},  // exactly on maxX has not left
        {{3.6f, 1, 2}, {-3.5f, 1, 2}, true}, {{-4, 0, 0}, {3.5f, 0, 0}, true},
        {{0, 7, 0}, {0, 7, 0}, false},       {{0, 8, 0}, {0, -7, 0}, true},
        {{0, -7.5f, 0}, {0, 7, 0}, true},    {{5, -9, 0}, {-3.5f, 7, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.target.x) + "," + std::to_string(c.target.y));
        EXPECT_EQ(level.WrapPosition(c.target), c.landing);
        EXPECT_EQ(level.IsOutside(c.target), c.outside);
    }
}

}  // namespace
