/*
 * Measures the visible border between the outline and the inner triangle that FillableTriangle
 * creates, and checks that it is equally wide on all three sides. Both triangles' corners are
 * taken to world space, then each outline corner is measured against the matching inner side.
 */
#include "game/levels/kit/FillableTriangle.h"

#include <gtest/gtest.h>

#include <array>

#include <glm/geometric.hpp>

#include "engine/scene/Transform.h"
#include "game/levels/kit/SceneBuilder.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Levels::Kit::SceneBuilder;

// The built-in triangle's corners in its own units, around its pivot.
constexpr std::array<glm::vec3, 3> CORNERS{{{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.0f, 0.5f, 0.0f}}};

std::array<glm::vec2, 3> WorldCorners(const Engine::Transform& transform) {
    std::array<glm::vec2, 3> corners;
    for (size_t i = 0; i < CORNERS.size(); ++i) {
        // World space includes the parent's scale and the rotation; z is dropped because the
        // shapes are flat.
        corners[i] = glm::vec2(transform.TransformPoint(CORNERS[i]));
    }
    return corners;
}

// How far the outline reaches past the inside across each side: the stroke the player sees.
std::array<float, 3> StrokeWidths(const Engine::Transform& outline, const Engine::Transform& inside) {
    const auto outer = WorldCorners(outline);
    const auto inner = WorldCorners(inside);
    std::array<float, 3> widths;
    for (size_t side = 0; side < 3; ++side) {
        const glm::vec2 from = inner[side];
        const glm::vec2 along = glm::normalize(inner[(side + 1) % 3] - from);
        // The corners run counter-clockwise, so this normal points outwards. The bottom side runs
        // along (1, 0), which gives (0, -1), straight down.
        const glm::vec2 normal{along.y, -along.x};
        // One corner is enough as long as the two sides are parallel. An outline corner 0.2 left
        // of and 0.1 below the inner one gives 0.1 for the bottom side.
        widths[side] = glm::dot(outer[side] - from, normal);
    }
    return widths;
}

TEST(FillableTriangle, TheOutlineIsAnEvenStrokeOnEverySideWhicheverWayItPoints) {
    for (const float pointing : {90.0f, 0.0f, 210.0f, -45.0f}) {
        Plumwick::Testing::HeadlessEngine engine;
        SceneBuilder parent = SceneBuilder::Object("Parent").At(1.0f, -2.0f).Scale(1.5f, 1.5f);
        Plumwick::Levels::Kit::FillableTriangle(parent, "Arrow", pointing, 1.25f, 1.45f,
                                                {1.0f, 0.0f, 0.0f, 1.0f});
        const Engine::Transform& children = parent.Object().GetTransform();
        const Engine::Transform* outline = children.Find("ArrowOutline");
        const Engine::Transform* inside = children.Find("ArrowEmpty");
        ASSERT_NE(outline, nullptr);
        ASSERT_NE(inside, nullptr);
        const auto widths = StrokeWidths(*outline, *inside);
        // Three zero widths would also be even, so the stroke must first be shown to exist.
        EXPECT_GT(widths[0], 0.05f) << "pointing " << pointing;
        EXPECT_NEAR(widths[1], widths[0], 1e-4f) << "pointing " << pointing;
        EXPECT_NEAR(widths[2], widths[0], 1e-4f) << "pointing " << pointing;
    }
}

}  // namespace
