/*
 * Plays the built level through a harness and checks the orbit geometry separately on orbits made
 * by hand. The level tests wait for the ball to reach a crossing, tap far away from it, and read
 * the outcome from the current orbit index and from how often the switch sound played. They depend
 * on the scene's order of orbits and crossings, and two of them change the ball's speed to hold it
 * in place. The geometry tests need no scene, since an orbit without a centre lies around the
 * origin.
 */
#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level112/Level112.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level112;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::TheComponent;
using Orbit = Level112::OrbitShape;

constexpr int LEVEL_ID = 112;
// Must match the name the scene registers, or Switches would count nothing.
constexpr const char* SWITCH_SFX = "Level112_Switch";
// Far from every crossing, inside the tap area.
const glm::vec3 CORNER{-2.4f, -4.5f, 0.0f};

glm::vec3 BallPosition(LevelHarness& harness) {
    return harness.Get("Ball").GetTransform().Position();
}

// Measured in 3D like the level's own check, so a ball at another depth than the crossing counts
// as farther away.
float DistanceToCrossing(LevelHarness& harness, size_t crossing) {
    const glm::vec3 at = TheComponent<Level112>().intersections[crossing].worldPosition;
    return glm::distance(BallPosition(harness), at);
}

// Runs until the ball is as close to the crossing as it comes on this pass.
void RunToCrossing(LevelHarness& harness, size_t crossing) {
    // Begins inside the level's reach of 0.35, then steps frame by frame until the distance grows,
    // which leaves the ball one frame past its nearest point and still well within reach. A failed
    // ASSERT here ends this helper but not the test that called it.
    ASSERT_TRUE(RunUntil(harness, [&] { return DistanceToCrossing(harness, crossing) < 0.3f; }))
        << "crossing " << crossing;
    float last = DistanceToCrossing(harness, crossing);
    for (int frame = 0; frame < 60; ++frame) {
        harness.Frames(1);
        const float now = DistanceToCrossing(harness, crossing);
        if (now > last) {
            return;
        }
        last = now;
    }
}

// Tapping far from the ball shows that the ball's position decides a switch, not the pointer's.
void TapAway(LevelHarness& harness) {
    harness.Tap(harness.ScreenPointOfWorld(CORNER));
}

// The level plays this sound once for each switch it carries out, so the plays count the switches,
// including a pair that ends on the orbit it began on.
size_t Switches() {
    return Engine::Audio::Silent().PlaysOf(SWITCH_SFX).size();
}

TEST(Level112Test, TwoSwitchesAtTheCrossingsBringTheBallIntoTheBox) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level112& level = TheComponent<Level112>();
    EXPECT_EQ(level.CurrentOrbitIndex(), 0);
    // One second covers 1.5 of the circle's 7.54 units, taking t from 0.75 to about 0.95, still
    // short of the first crossing at 0.116 of the next lap.
    harness.RunFor(1.0);
    EXPECT_FALSE(harness.FinishStatus().has_value()) << "the starting circle never meets the box";

    // The ball runs counter-clockwise from the foot of the lower circle: the right crossing first.
    RunToCrossing(harness, 1);
    TapAway(harness);
    EXPECT_EQ(level.CurrentOrbitIndex(), 1);
    // Clockwise on the rectangle from its lower edge, the upper-left crossing comes first.
    RunToCrossing(harness, 2);
    TapAway(harness);
    EXPECT_EQ(level.CurrentOrbitIndex(), 2);
    EXPECT_EQ(Switches(), 2u);

    // From the upper-left crossing at t = 0.616 the ball runs counter-clockwise to the top at
    // 0.25, about 0.63 of a lap or 3.2 seconds, and touches the box a little earlier.
    ASSERT_TRUE(RunUntil(
        harness, [&] { return level.HasWon(); }, 6.0));
    EXPECT_EQ(level.CurrentOrbitIndex(), 2);
    // Longer than the 0.3 second pull-in, so the tween has ended when the position is read.
    harness.RunFor(0.4);
    EXPECT_LT(glm::distance(glm::vec2(BallPosition(harness)),
                            glm::vec2(harness.Get("TargetBox").GetTransform().Position())),
              0.01f)
        << "pulled into the box";
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level112Test, ATapAwayFromACrossingOnlyLeavesAFadingMarkWhereThePointerWas) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level112& level = TheComponent<Level112>();
    // Waits for a distance of at least 1 from each crossing, far beyond the reach of 0.35. On the
    // lower circle that holds for t from about 0.52 to 0.98, so t is read before it wraps at 1 and
    // can be compared with a later value.
    ASSERT_TRUE(RunUntil(harness, [&] {
        for (size_t crossing = 0; crossing < level.intersections.size(); ++crossing) {
            if (DistanceToCrossing(harness, crossing) < 1.0f) {
                return false;
            }
        }
        return true;
    }));
    const float t = level.CurrentNormalizedPosition();
    TapAway(harness);
    EXPECT_EQ(level.CurrentOrbitIndex(), 0);
    EXPECT_EQ(Switches(), 0u);
    harness.Frames(1);
    EXPECT_GT(level.CurrentNormalizedPosition(), t) << "the ball runs on";

    Engine::Transform& marks = harness.Get("ClickEffects").GetTransform();
    ASSERT_EQ(marks.ChildCount(), 1);
    Engine::Transform& mark = marks.GetChild(0);
    // The depth is compared too: the mark is put at z = 0, as CORNER is.
    EXPECT_LT(glm::distance(mark.Position(), CORNER), 0.02f);
    EXPECT_TRUE(mark.GetSceneObject().ActiveSelf());
    // Half of the 0.4 second fade. With the InQuad ease about a quarter of the change is done by
    // then, so the test asks for some loss of alpha rather than half.
    harness.RunFor(0.2);
    EXPECT_LT(mark.GetSceneObject().GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    // Brings the total to 0.5 seconds, past the end of the fade, when the mark is destroyed.
    harness.RunFor(0.3);
    EXPECT_EQ(marks.ChildCount(), 0) << "gone once faded";
}

// The second tap's delay in seconds, and the orbit and the total number of switches expected after
// it.
struct CooldownCase {
    const char* name;
    double secondTapAfter;
    int orbitAfter;
    size_t switches;
};

class Level112CooldownTest : public ::testing::TestWithParam<CooldownCase> {};

TEST_P(Level112CooldownTest, ASecondTapAtTheCrossingSwitchesBackOnlyAfterTheCooldown) {
    const CooldownCase& tap = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level112& level = TheComponent<Level112>();
    RunToCrossing(harness, 1);
    // Slowed down, the ball stays on the crossing for both taps.
    level.moveSpeed = 0.1f;
    // The first tap moves the ball to the rectangle and starts the cooldown. At this speed even
    // the longest delay moves it 0.035 units, so a refused second tap can be put down to the
    // cooldown and not to distance.
    TapAway(harness);
    ASSERT_EQ(level.CurrentOrbitIndex(), 1);
    harness.RunFor(tap.secondTapAfter);
    TapAway(harness);
    EXPECT_EQ(level.CurrentOrbitIndex(), tap.orbitAfter);
    EXPECT_EQ(Switches(), tap.switches);
}

// The delays lie on both sides of the 0.3 second cooldown. At 0.2 and 0.25 the ball stays on orbit
// 1 after one switch; at 0.35 the second switch takes it back to orbit 0.
INSTANTIATE_TEST_SUITE_P(Taps, Level112CooldownTest,
                         ::testing::Values(CooldownCase{"WithinTheCooldown", 0.2, 1, 1},
                                           CooldownCase{"JustBeforeItEnds", 0.25, 1, 1},
                                           CooldownCase{"AfterIt", 0.35, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OverlapCase {
    const char* name;
    // Both records sit on the ball; the first that touches its orbit decides.
    int firstA, firstB, secondA, secondB;
    int orbitAfter;
};

class Level112OverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(Level112OverlapTest, OverlappingCrossingsSwitchThroughTheFirstThatTouchesTheOrbit) {
    const OverlapCase& overlap = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    Level112& level = TheComponent<Level112>();
    // Stops the ball on orbit 0, so its position can be copied into the crossings and still hold
    // when the tap comes.
    level.moveSpeed = 0.0f;
    harness.Frames(1);
    Level112::IntersectionPoint first;
    first.orbitIndexA = overlap.firstA;
    first.orbitIndexB = overlap.firstB;
    // Set directly because the level works out world positions on reset, which has already
    // happened. The copy below takes the same point, so both crossings are at distance 0.
    first.worldPosition = BallPosition(harness);
    Level112::IntersectionPoint second = first;
    second.orbitIndexA = overlap.secondA;
    second.orbitIndexB = overlap.secondB;
    level.intersections = {first, second};
    TapAway(harness);
    EXPECT_EQ(level.CurrentOrbitIndex(), overlap.orbitAfter);
    EXPECT_EQ(Switches(), 1u);
}

// The ball is on orbit 0 in each case. With 0-2 before 0-1 it goes to 2; with 2-0 before 1-0 it
// matches the B end and goes to 2 as well; 1-2 does not touch orbit 0, so 1-0 takes it to 1.
INSTANTIATE_TEST_SUITE_P(Lists, Level112OverlapTest,
                         ::testing::Values(OverlapCase{"FirstInTheList", 0, 2, 0, 1, 2},
                                           OverlapCase{"FirstFromItsOtherEnd", 2, 0, 1, 0, 2},
                                           OverlapCase{"OneOffTheOrbitIsSkipped", 1, 2, 1, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The path length is worked out here because no level's Start does it for these orbits.
Orbit CircleOf(float radius) {
    Orbit orbit;
    orbit.shapeType = Orbit::ShapeType::Circle;
    orbit.radius = radius;
    orbit.CalculatePathLength();
    return orbit;
}

Orbit RectangleOf(float w, float h) {
    Orbit orbit;
    orbit.shapeType = Orbit::ShapeType::Rectangle;
    orbit.size = {w, h};
    orbit.CalculatePathLength();
    return orbit;
}

TEST(Level112OrbitTest, PathLengthIsTheCircumferenceOrThePerimeter) {
    const struct {
        Orbit orbit;
        float length;
    } cases[] = {{CircleOf(2.0f), 12.566371f},
                 {CircleOf(1.3f), 8.168141f},
                 {RectangleOf(3.0f, 2.0f), 10.0f},
                 {RectangleOf(3.4f, 2.4f), 11.6f},
                 {RectangleOf(1.0f, 1.0f), 4.0f}};
    for (const auto& c : cases) {
        EXPECT_NEAR(c.orbit.pathLength, c.length, 1e-4f);
    }
}

// The perimeter is 10, so t = 0.15 is 1.5 along the top edge, its middle, and t = 0.95 is 1.5 up
// the left edge from the bottom. The corners at 0.3, 0.5 and 0.8 lie where one edge's formula
// hands over to the next; both give the same point there, so rounding in d does no harm.
TEST(Level112OrbitTest, TheRectangleRunsClockwiseFromItsTopLeftCorner) {
    const Orbit rectangle = RectangleOf(3.0f, 2.0f);
    const struct {
        float t;
        glm::vec2 point;
    } cases[] = {{0.0f, {-1.5f, 1.0f}}, {0.15f, {0.0f, 1.0f}},  {0.3f, {1.5f, 1.0f}},  {0.4f, {1.5f, 0.0f}},
                 {0.5f, {1.5f, -1.0f}}, {0.8f, {-1.5f, -1.0f}}, {0.95f, {-1.5f, 0.5f}}};
    for (const auto& c : cases) {
        const glm::vec3 point = rectangle.GetPointOnPath(c.t);
        EXPECT_NEAR(point.x, c.point.x, 1e-4f) << "t " << c.t;
        EXPECT_NEAR(point.y, c.point.y, 1e-4f) << "t " << c.t;
    }
}

// The points lie on, outside and between samples. The expected values are exact hundredths because
// the search returns the sample's own t and does not interpolate: a point at 0.123 gives 0.12.
TEST(Level112OrbitTest, TheNearestPointIsTheNearestOfAHundredSamples) {
    const struct {
        Orbit orbit;
        glm::vec3 point;
        float t;
    } cases[] = {
        {CircleOf(2.0f), {0.0f, 2.0f, 0.0f}, 0.25f},
        {CircleOf(2.0f), {2.5f, 0.01f, 0.0f}, 0.0f},
        {CircleOf(2.0f), {0.0f, -3.0f, 0.0f}, 0.75f},
        // Between samples 0.12 and 0.13, nearer the first.
        {CircleOf(2.0f),
         {2.0f * std::cos(6.2831855f * 0.123f), 2.0f * std::sin(6.2831855f * 0.123f), 0.0f},
         0.12f},
        {RectangleOf(3.0f, 2.0f), {-1.6f, 1.1f, 0.0f}, 0.0f},
        {RectangleOf(3.0f, 2.0f), {1.5f, -1.2f, 0.0f}, 0.5f},
        {RectangleOf(3.0f, 2.0f), {-1.9f, 0.0f, 0.0f}, 0.9f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Level112::FindClosestPointOnOrbit(c.orbit, c.point), c.t)
            << c.point.x << ", " << c.point.y;
    }
}

}  // namespace
