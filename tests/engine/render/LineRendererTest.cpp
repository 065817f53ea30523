/*
 * Checks the triangles a LineRenderer builds from its points, and how it stores those points. Make
 * creates a line on a headless engine, Built asks it for a fresh draw item, and Area sums that
 * item's triangles so that shapes can be compared by size. The vertices come in pairs, one on
 * either side of the line at each point.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Color;
using Engine::DrawItem;
using Engine::LineRenderer;
using Engine::SceneObject;

// Overlapping triangles count twice, so a join that covers itself shows up as too large an area.
float Area(const DrawItem& item) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        const glm::vec3 a = item.vertices[item.indices[i]].position;
        const glm::vec3 b = item.vertices[item.indices[i + 1]].position;
        const glm::vec3 c = item.vertices[item.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class LineRendererTest : public ::testing::Test {
protected:
    LineRenderer& Make(std::vector<glm::vec3> points) {
        LineRenderer& line = SceneObject::Create("line").AddComponent<LineRenderer>();
        line.SetPositions(std::move(points));
        return line;
    }
    // Starts from an empty item on each call, so a second build does not add to the first.
    static DrawItem Built(const LineRenderer& line) {
        DrawItem item;
        line.BuildDrawItem(item);
        return item;
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(LineRendererTest, StraightLineIsARectangleOfItsWidthWithColoursFromStartToEnd) {
    LineRenderer& line = Make({{0, 0, 0}, {4, 0, 0}});
    line.SetWidth(2.0f);
    line.SetStartColor(Color{1, 0, 0, 1});
    line.SetEndColor(Color{0, 0, 1, 1});
    const DrawItem item = Built(line);
    ASSERT_EQ(item.vertices.size(), 4u);
    EXPECT_EQ(item.TriangleCount(), 2u);
    EXPECT_NEAR(Area(item), 8.0f, 1e-4f);
    for (const auto& vertex : item.vertices) {
        EXPECT_NEAR(std::abs(vertex.position.y), 1.0f, 1e-5f);
        // The vertices lie at x 0 or x 4, so the middle tells the two ends apart.
        const bool atStart = vertex.position.x < 2.0f;
        EXPECT_EQ(vertex.color, atStart ? (Color{1, 0, 0, 1}) : (Color{0, 0, 1, 1}));
    }
    const Engine::Bounds bounds = line.GetBounds();
    // The bounds grow by half the width in every direction, also past the line's start at x 0,
    // where nothing is drawn.
    EXPECT_NEAR(bounds.Min().x, -1.0f, 1e-5f);
    EXPECT_NEAR(bounds.Max().y, 1.0f, 1e-5f);
}

TEST_F(LineRendererTest, WidthNarrowsAlongTheLengthNotByPointIndex) {
    // The middle point is a quarter of the way along: width 2 - 0.25 * 2.
    LineRenderer& line = Make({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}});
    line.SetStartWidth(2.0f);
    line.SetEndWidth(0.0f);
    const DrawItem item = Built(line);
    ASSERT_EQ(item.vertices.size(), 6u);
    // Vertices 2 and 3 are the middle point's pair. Narrowing by point index would put it halfway,
    // at width 1.
    EXPECT_NEAR(item.vertices[2].position.y - item.vertices[3].position.y, 1.5f, 1e-5f);
    EXPECT_NEAR(item.vertices[4].position.y - item.vertices[5].position.y, 0.0f, 1e-5f);
}

TEST_F(LineRendererTest, LocalSpaceFollowsTheTransformWorldSpaceDoesNot) {
    LineRenderer& line = Make({{0, 0, 0}, {1, 0, 0}});
    line.GetTransform().SetPosition({10, 5, 0});
    // Points are in world space unless set otherwise, so moving the object leaves the line at x 0.
    EXPECT_NEAR(Built(line).vertices[0].position.x, 0.0f, 1e-5f);
    line.SetUseWorldSpace(false);
    const DrawItem local = Built(line);
    EXPECT_NEAR(local.vertices[0].position.x, 10.0f, 1e-5f);
    EXPECT_NEAR(local.vertices[2].position.x, 11.0f, 1e-5f);
    // The object's y 5 plus half the default width of 1.
    EXPECT_NEAR(local.vertices[0].position.y, 5.5f, 1e-5f);
}

TEST_F(LineRendererTest, LoopClosesTheOutline) {
    LineRenderer& line = Make({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    line.SetWidth(0.2f);
    const DrawItem open = Built(line);
    // Four points make three segments of two triangles; closing the loop adds a fourth segment.
    EXPECT_EQ(open.TriangleCount(), 6u);
    line.SetLoop(true);
    const DrawItem closed = Built(line);
    EXPECT_EQ(closed.TriangleCount(), 8u);
    // A closed square stroke of width 0.2 around a 2 x 2 square: 2.2^2 - 1.8^2.
    EXPECT_NEAR(Area(closed), 1.6f, 1e-3f);
}

TEST_F(LineRendererTest, TooFewDistinctPointsDrawNothing) {
    const std::vector<std::vector<glm::vec3>> cases = {{}, {{1, 1, 0}}, {{1, 1, 0}, {1, 1, 0}}};
    for (const auto& points : cases) {
        // No point, one point, and two points in the same place.
        EXPECT_EQ(Built(Make(points)).TriangleCount(), 0u) << points.size();
    }
    // A repeated point in the middle is skipped, not turned into a collapsed join.
    const DrawItem item = Built(Make({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(item.TriangleCount(), 4u);
    // Three distinct points remain, a length of 2 at the default width of 1.
    EXPECT_NEAR(Area(item), 2.0f, 1e-4f);
}

TEST_F(LineRendererTest, PositionCountAndIndexedAccess) {
    LineRenderer& line = Make({});
    line.SetPositionCount(3);
    line.SetPosition(2, {1, 2, 3});
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(2), glm::vec3(1, 2, 3));
    EXPECT_EQ(line.GetPosition(0), glm::vec3(0.0f));
    // With three points the last valid index is 2, and a write past it throws instead of growing
    // the line.
    EXPECT_THROW(line.SetPosition(3, {}), std::out_of_range);
    EXPECT_THROW(line.SetPositionCount(-1), std::invalid_argument);
}

}  // namespace
