/*
 * Plays the level of the two circles through a harness that drags a finger along world points. One
 * test takes a circle along the clear way and expects a win. A parameterized test makes four
 * forbidden touches and checks the failing state, the glide back and that dragging works
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/001-100/Level67/Level67.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level67;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 67;

Level67& LevelOf() {
    return Plumwick::Testing::TheComponent<Level67>();
}

// Drags the finger through the world points.
void DragAlong(LevelHarness& harness, const std::vector<glm::vec2>& points) {
    std::vector<glm::vec3> world;
    for (const glm::vec2& point : points) {
        world.emplace_back(point, 0.0f);
    }
    harness.DragThrough(world);
}

glm::vec2 WorldOf(LevelHarness& harness, const char* name) {
    return glm::vec2(harness.Get(name).GetTransform().Position());
}

TEST(Level67Test, DraggingOneCircleAroundTheSquaresToTheOtherWins) {
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec2 start = WorldOf(harness, "Circle1");
    const glm::vec2 lover = WorldOf(harness, "Circle2");
    // Goes straight down from the start and then right, clear of the squares. The last point
    // leaves the centres 0.8 apart, less than the 0.9 of two radii, so the colliders overlap.
    DragAlong(harness, {start, {start.x, lover.y}, {lover.x - 0.8f, lover.y}});
    harness.Frames(2);
    EXPECT_TRUE(LevelOf().IsCompleted());
    EXPECT_FALSE(harness.Get("Square1View").ActiveInHierarchy()) << "the obstacles go";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

struct FailCase {
    const char* what;
    const char* dragged;
    // Offset from the shape's start. It must lead to a forbidden touch, but only after more than
    // 0.1 of travel, because the test checks that the shape moved first; the nearest obstacle
    // among these cases is 0.2 away.
    glm::vec2 by;
};

class Level67FailTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(Level67FailTest, EveryShapeGlidesBackAndCanBeDraggedAgain) {
    const FailCase& c = GetParam();
    LevelHarness harness(LevelHarness::Level(LEVEL_ID));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    const glm::vec2 start = WorldOf(harness, c.dragged);
    const glm::vec2 circleStart = WorldOf(harness, "Circle1");
    DragAlong(harness, {start, start + c.by});
    harness.Frames(2);
    // Checked two frames after the drag, well before the 0.8 s delay ends and clears the flag.
    EXPECT_TRUE(LevelOf().IsFailing());
    EXPECT_GT(glm::length(WorldOf(harness, c.dragged) - start), 0.1f) << "moved before the touch";
    // The first 0.8 s covers the delay before the reset, the second the glide of 0.75 s.
    harness.RunFor(0.8 + 0.8);
    EXPECT_FALSE(LevelOf().IsFailing());
    EXPECT_LT(glm::length(WorldOf(harness, c.dragged) - start), 0.01f) << "glided back";
    EXPECT_LT(glm::length(WorldOf(harness, "Circle1") - circleStart), 0.01f);
    EXPECT_EQ(harness.RunUntilFinished(0.5), std::nullopt);

    // Dragging works again once the glide is over.
    DragAlong(harness, {circleStart, circleStart + glm::vec2(0.0f, -0.6f)});
    harness.Frames(2);
    // The move from y = 1.4 to 0.8 stays in the free lane beside the left wall, so nothing sends
    // the circle back.
    EXPECT_LT(glm::length(WorldOf(harness, "Circle1") - (circleStart + glm::vec2(0.0f, -0.6f))), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Touches, Level67FailTest,
                         ::testing::Values(FailCase{"a square onto the top wall", "Square1", {0.0f, 0.6f}},
                                           FailCase{"a square onto a square", "Square3", {1.1f, -0.9f}},
                                           FailCase{"a circle onto a square", "Circle1", {1.4f, 0.0f}},
                                           FailCase{"a circle onto the left wall", "Circle1", {-0.6f, 0.0f}}),
                         [](const ::testing::TestParamInfo<FailCase>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // index is used instead of the description with its spaces.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
