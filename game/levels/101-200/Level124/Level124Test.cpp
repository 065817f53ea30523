/*
 * Plays Level124 through a harness, and checks its angle rule on its own. The table test calls the
 * static FindBestAngle without opening a level. The level tests drop balls at polar positions
 * around the orbits' centre, then read balls, orbits and durations straight from the running level
 * component. A harness has to exist before LevelOf, Ball, Centre or Around is used, since these
 * look the component up on each call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level124/Level124.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/drag/Dragger.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level124;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 124;
constexpr float PI = 3.14159265f;

// Brings an angle into (-180, 180]. fmod keeps the sign of its input, so a negative remainder is
// first lifted by 360: 285 becomes -75, and -30 goes through 330 back to -30.
float Wrapped(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    wrapped += wrapped < 0.0f ? 360.0f : 0.0f;
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

// `expected` is written in the range Wrapped returns, so results of 285 and -75 both pass for -75.
struct AngleCase {
    const char* what;
    float preferred;
    std::vector<float> others;
    float minAngle;
    float expected;
};

TEST(Level124Rules, ABallKeepsTheOrbitsLeastAngleFromTheOthersSearchedInWholeDegrees) {
    // From 30 with a ball at 0, 75 is 45 away and -75 is 105 away, so 75 wins. From 40 with balls
    // at 0 and 75, going up ends at 150 after 110 degrees, going down at -75 after 115. Balls at
    // 0, 120 and 240 leave at most 60 degrees to the nearest one, short of 75, so the preferred
    // angle comes back.
    const AngleCase cases[] = {
        {"first ball: where it was dropped", 33.0f, {}, 75.0f, 33.0f},
        {"second, far enough already", 100.0f, {0.0f}, 75.0f, 100.0f},
        {"second, too close ahead: pushed on", 30.0f, {0.0f}, 75.0f, 75.0f},
        {"second, too close behind: pushed back", -30.0f, {0.0f}, 75.0f, -75.0f},
        {"second, on top: counter-clockwise wins the tie", 0.0f, {0.0f}, 75.0f, 75.0f},
        {"second on the middle orbit", 100.0f, {90.0f}, 40.0f, 130.0f},
        {"third, between two: the nearer gap", 40.0f, {0.0f, 75.0f}, 75.0f, 150.0f},
        {"third on the outside orbit", 10.0f, {0.0f, 30.0f}, 25.0f, -25.0f},
        {"no room left: where it was dropped", 50.0f, {0.0f, 120.0f, 240.0f}, 75.0f, 50.0f},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Wrapped(Level124::FindBestAngle(c.preferred, c.others, c.minAngle)), c.expected, 1e-3f)
            << c.what;
    }
}

Level124& LevelOf() {
    return Plumwick::Testing::TheComponent<Level124>();
}

Engine::Transform& Ball(int ball) {
    return *LevelOf().balls[static_cast<size_t>(ball)].root.Get();
}

glm::vec3 Centre() {
    return LevelOf().orbitInside.center->Position();
}

// A point `distance` from the orbits' centre at `degrees`.
glm::vec3 Around(float distance, float degrees) {
    // Zero degrees lies to the right of the centre and 90 above it; angles grow counter-clockwise.
    const float radians = degrees * PI / 180.0f;
    return Centre() + glm::vec3(std::cos(radians), std::sin(radians), 0.0f) * distance;
}

// Drags the ball from where it is now, then runs two frames so the level can act on the release
// before the caller checks it.
void DropAt(LevelHarness& harness, int ball, const glm::vec3& point) {
    harness.DragThrough({Ball(ball).Position(), point});
    harness.Frames(2);
}

// A locked ball's distance from the centre: the orbit's radius scaled by the level's multiplier,
// not the bare radius.
float OrbitDistance(const Level124::Orbit& orbit) {
    return orbit.radius * LevelOf().orbitRadiusMultiplier;
}

class Level124Solve : public ::testing::TestWithParam<const char*> {};

TEST_P(Level124Solve, OneTwoAndThreeBallsFromTheInsideOutLockOnTheirOrbitsAndWin) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, GetParam()));
    ASSERT_TRUE(harness.LevelOpen());
    // One target on the inside orbit, two on the middle, three on the outside, where they stand
    // 110, 140 and 110 degrees apart.
    const struct {
        float distance;
        float degrees;
        const Level124::Orbit* orbit;
    } drops[] = {
        {0.5f, 90.0f, &LevelOf().orbitInside},   {1.45f, 0.0f, &LevelOf().orbitMiddle},
        {1.45f, 180.0f, &LevelOf().orbitMiddle}, {2.0f, -90.0f, &LevelOf().orbitOutside},
        {2.0f, 20.0f, &LevelOf().orbitOutside},  {2.0f, 160.0f, &LevelOf().orbitOutside},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("ball " + std::to_string(i));
        DropAt(harness, i, Around(drops[i].distance, drops[i].degrees));
        const Level124::Ball& ball = LevelOf().balls[static_cast<size_t>(i)];
        EXPECT_TRUE(ball.isInOrbit);
        EXPECT_EQ(ball.currentOrbit, drops[i].orbit);
        EXPECT_FALSE(ball.dragger->isActive) << "a locked ball cannot be dragged off";
        EXPECT_NEAR(glm::length(Ball(i).Position() - Centre()), OrbitDistance(*drops[i].orbit), 1e-3f);
        // With fewer than six balls locked the level must still be unfinished.
        if (i < 5) {
            EXPECT_EQ(harness.FinishStatus(), std::nullopt);
        }
    }
    // They circle counter-clockwise at their speed.
    const float before = LevelOf().balls[0].currentAngle;
    // currentAngle is in radians: one second at 30 degrees per second adds about 0.524.
    harness.RunFor(1.0);
    EXPECT_NEAR(LevelOf().balls[0].currentAngle - before, 30.0f * PI / 180.0f, 0.02f);
    EXPECT_NEAR(glm::length(Ball(0).Position() - Centre()), OrbitDistance(LevelOf().orbitInside), 1e-3f);
    // Play is over once all six are locked, though the balls keep circling.
    EXPECT_FALSE(LevelOf().IsLevelActive());
    EXPECT_EQ(harness.RunUntilFinished(6.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(EnglishAndArabic, Level124Solve, ::testing::Values("en", "ar"));

TEST(Level124Test, ABallTouchingTwoOrbitsTakesTheInnerAndOneFarFromAllSlidesBack) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Past the inner trigger's edge, but still touching it with its side.
    DropAt(harness, 0, Around(LevelOf().orbitInside.radius + 0.15f, 45.0f));
    EXPECT_EQ(LevelOf().balls[0].currentOrbit, &LevelOf().orbitInside);

    const glm::vec3 start = Ball(6).Position();
    // A quarter beyond the outside radius, straight below the centre. The 0.7 s that follow leave
    // time for the slide home.
    DropAt(harness, 6, Around(LevelOf().orbitOutside.radius * 1.25f, -90.0f));
    harness.RunFor(0.7);
    EXPECT_FALSE(LevelOf().balls[6].isInOrbit);
    EXPECT_LT(glm::length(Ball(6).Position() - start), 1e-3f);
}

TEST(Level124Test, ASecondBallOnTheInsideOrbitDropsEveryBallAndAllComeBackFadingIn) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    // Taken before the first drop and in ball order, so each ball is later compared with its own
    // start.
    std::vector<glm::vec3> starts;
    for (const Level124::Ball& ball : LevelOf().balls) {
        starts.push_back(ball.initialPosition);
    }
    // Balls 0 and 1 are placed rightly; ball 2 is the extra one that sets off the fall.
    DropAt(harness, 0, Around(0.5f, 90.0f));
    DropAt(harness, 1, Around(1.45f, 0.0f));
    DropAt(harness, 2, Around(0.5f, 100.0f));
    // The stored angles are radians and their difference may pass half a turn, so it is converted
    // and wrapped first.
    const float apart =
        Wrapped((LevelOf().balls[2].currentAngle - LevelOf().balls[0].currentAngle) * 180.0f / PI);
    EXPECT_GE(std::fabs(apart), Level124::INSIDE_MIN_ANGLE - 0.01f) << "kept the least angle";
    EXPECT_TRUE(LevelOf().IsLevelActive()) << "the fall waits for the ring";

    ASSERT_TRUE(Plumwick::Testing::RunUntil(
        harness, [] { return LevelOf().IsResetting(); }, LevelOf().ringAppearDuration + 0.05));
    EXPECT_FALSE(LevelOf().IsLevelActive());
    const float heldAt = Ball(1).Position().y;
    // Stops just after the fall, while the balls are still down and resetDelay has not run out.
    harness.RunFor(LevelOf().fallDuration + 0.02);
    EXPECT_NEAR(Ball(1).Position().y, heldAt - LevelOf().fallDistance, 0.05f) << "fell";
    EXPECT_FALSE(LevelOf().balls[1].isInOrbit);

    harness.RunFor(LevelOf().resetDelay + 0.05);
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_LT(glm::length(Ball(static_cast<int>(i)).Position() - starts[i]), 1e-3f) << "ball " << i;
    }
    // Checked early in the fade: the balls are home but still more than half clear, and not yet
    // draggable.
    EXPECT_LT(Ball(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.5f)
        << "fading in";
    EXPECT_FALSE(LevelOf().balls[0].dragger->isActive);
    harness.RunFor(LevelOf().fadeInDuration + LevelOf().ringAppearDuration + LevelOf().ringFadeOutDuration);
    EXPECT_FALSE(LevelOf().IsResetting());
    EXPECT_TRUE(LevelOf().IsLevelActive());
    EXPECT_FLOAT_EQ(Ball(0).GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    for (const Level124::Ball& ball : LevelOf().balls) {
        EXPECT_TRUE(ball.dragger->isActive);
    }
    // A ball left in this list would make the next one dropped there count as a second.
    EXPECT_TRUE(LevelOf().orbitInside.balls.empty());
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    // Played again from the start.
    DropAt(harness, 0, Around(0.5f, 90.0f));
    EXPECT_EQ(LevelOf().balls[0].currentOrbit, &LevelOf().orbitInside);
}

}  // namespace
