/*
 * Plays level 59 through the harness with simulated drags and checks both how it is won and what
 * must not win it. The parameterised test lays the triangles together and places the points, in
 * either order, using the shared helpers, and expects no result until both halves are done. The
 * last test covers a triangle dropped apart and a second point dropped on a place that is taken.
 * Each drag is followed by a short run, so that whatever the release starts can settle before the
 * next step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level59/Level59.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"

namespace {

using Plumwick::Levels::Level59;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 59;
constexpr int DRAG_STEPS = 30;

// Looked up afresh on each call. Throwing on a missing level makes the test fail with a message
// instead of following a null pointer.
Level59& TheLevel() {
    auto* level = Engine::FindObjectOfType<Level59>();
    if (level == nullptr) {
        throw std::logic_error("no Level59");
    }
    return *level;
}

float Distance(const Engine::SceneObject& a, const Engine::SceneObject& b) {
    return glm::length(a.GetTransform().Position() - b.GetTransform().Position());
}

// The upside-down triangle dragged by its middle onto the upright one's centre, where the two centres
// overlap.
void LayTheTrianglesTogether(LevelHarness& harness) {
    // Both ends are read before the press, so the path stays one straight line although the
    // triangle moves during the drag.
    const glm::vec2 from = harness.ScreenPointOf(harness.Get("ReversedTriangle"));
    const glm::vec2 to = harness.ScreenPointOf(harness.Get("NormalTriangleCenter"));
    harness.Press(from);
    for (int step = 1; step <= DRAG_STEPS; ++step) {
        // Step 15 of 30 lies halfway and step 30 exactly on the target. Without the cast the
        // integer division would give 0 for every step but the last.
        harness.MoveTo(from + (to - from) * (static_cast<float>(step) / DRAG_STEPS));
    }
    // Held still a moment, as a player does, so the overlap is seen before the release.
    harness.Frames(5);
    harness.Release(to);
    harness.RunFor(0.6);
}

void PlaceThePoints(LevelHarness& harness) {
    for (const std::string number : {"1", "2", "3"}) {
        // Slow enough for the point to keep up with the finger over the long way down.
        harness.Drag("Point" + number, harness.ScreenPointOf(harness.Get("PointPlace" + number)), DRAG_STEPS);
        harness.RunFor(0.6);
    }
}

void ExpectAStar(LevelHarness& harness) {
    // The triangles' own positions differ by STAR_OFFSET in y, while their centre objects must
    // coincide.
    const glm::vec3 normal = harness.Get("NormalTriangle").GetTransform().Position();
    const glm::vec3 reversed = harness.Get("ReversedTriangle").GetTransform().Position();
    EXPECT_NEAR(normal.x, reversed.x, 1e-3f);
    EXPECT_NEAR(normal.y - reversed.y, Level59::STAR_OFFSET, 1e-3f);
    EXPECT_LT(Distance(harness.Get("NormalTriangleCenter"), harness.Get("ReversedTriangleCenter")), 1e-3f);
}

void ExpectPointsPlaced(LevelHarness& harness) {
    for (const std::string number : {"1", "2", "3"}) {
        SCOPED_TRACE(number);
        Engine::SceneObject& point = harness.Get("Point" + number);
        Engine::SceneObject& place = harness.Get("PointPlace" + number);
        // A placed point is also a child of its place, so one that merely lies on the spot fails
        // here.
        EXPECT_EQ(point.GetTransform().Parent(), &place.GetTransform());
        EXPECT_LT(Distance(point, place), 1e-3f);
    }
}

// Triangles first, or the points first: either way the star and its points win.
class Level59Test : public ::testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(Level59Test, TheTrianglesLaidIntoAStarAndThePointsOnTheirPlacesWinInEitherOrder) {
    const auto [locale, trianglesFirst] = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, locale));
    ASSERT_TRUE(harness.LevelOpen());
    if (trianglesFirst) {
        LayTheTrianglesTogether(harness);
        EXPECT_TRUE(TheLevel().trianglesMatched);
        // No finish status within the second means that the level is still open.
        EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "the points are still loose";
        PlaceThePoints(harness);
    } else {
        PlaceThePoints(harness);
        EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt) << "no star yet";
        LayTheTrianglesTogether(harness);
    }
    ExpectAStar(harness);
    ExpectPointsPlaced(harness);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

// Two locales times both orders gives four runs.
INSTANTIATE_TEST_SUITE_P(Orders, Level59Test,
                         ::testing::Combine(::testing::Values("en", "ar"), ::testing::Bool()));

// Runs once, in English only; the parameterised runs are registered under the "Orders/" prefix, so
// the shared suite name does not clash.
TEST(Level59Test, ATriangleLetGoApartStaysAndATakenPlaceTakesNoSecondPoint) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID, "en"));
    ASSERT_TRUE(harness.LevelOpen());
    Engine::SceneObject& reversed = harness.Get("ReversedTriangle");
    const glm::vec2 aside = harness.ScreenPointOf(reversed) + glm::vec2(-60.0f, 0.0f);
    harness.Drag("ReversedTriangle", aside);
    harness.RunFor(0.6);
    EXPECT_FALSE(TheLevel().trianglesMatched);
    EXPECT_LT(glm::length(harness.ScreenPointOf(reversed) - aside), 2.0f) << "left where it was let go";

    harness.Drag("Point1", harness.ScreenPointOf(harness.Get("PointPlace1")), DRAG_STEPS);
    harness.RunFor(0.6);
    Engine::SceneObject& second = harness.Get("Point2");
    // Taken before the drag, as the position the point has to return to.
    const glm::vec3 secondHome = second.GetTransform().Position();
    // Point1 already holds this place, so Point2 must end without a parent and leave the count at
    // one.
    harness.Drag("Point2", harness.ScreenPointOf(harness.Get("PointPlace1")), DRAG_STEPS);
    harness.RunFor(0.8);
    EXPECT_EQ(second.GetTransform().Parent(), nullptr);
    EXPECT_LT(glm::length(second.GetTransform().Position() - secondHome), 1e-2f) << "it glides back home";
    EXPECT_EQ(TheLevel().placedCirclePoints.size(), 1u);
    EXPECT_EQ(harness.RunUntilFinished(1.0), std::nullopt);
}

}  // namespace
