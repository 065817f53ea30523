/*
 * Checks triangle clipping on two levels: static polygon operations on convex shapes, and whole
 * draw items clipped against a mask built up from pieces. Helpers build axis-aligned squares as
 * polygons, draw items or mask pieces, so expected results are areas that can be worked out by
 * hand. The draw item tests add pieces to a fresh clipper first, then clip a square and inspect
 * the returned vertices through their indices.
 */
#include "engine/render/TriangleClipper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::DrawItem;
using Engine::DrawVertex;
using Engine::TriangleClipper;
using Polygon = TriangleClipper::Polygon;

// Corners go round the edge starting at min. SquareItem's indices rely on this order: its two
// triangles share the diagonal from corner 0 to corner 2.
Polygon Square(glm::vec2 min, glm::vec2 max) {
    return {min, {max.x, min.y}, max, {min.x, max.y}};
}

// Two triangles covering the square, white on the left edge, red-free on the right (colour r = x).
DrawItem SquareItem(glm::vec2 min, glm::vec2 max) {
    // Colour and uv are divided by the square's extent, so max must differ from min on both axes.
    // The constant depth of 3 lets a test see that z survives clipping.
    DrawItem item;
    for (const glm::vec2& p : Square(min, max)) {
        DrawVertex v;
        v.position = {p, 3.0f};
        v.color = {(p.x - min.x) / (max.x - min.x), 1.0f, 1.0f, 1.0f};
        v.uv = (p - min) / (max - min);
        item.vertices.push_back(v);
    }
    item.indices = {0, 1, 2, 0, 2, 3};
    return item;
}

// Absolute areas are summed, so triangles of opposite winding don't cancel and a region drawn
// twice counts twice. An empty item gives 0.
float Area(const DrawItem& item) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < item.indices.size(); i += 3) {
        const glm::vec2 a(item.vertices[item.indices[i]].position);
        const glm::vec2 b(item.vertices[item.indices[i + 1]].position);
        const glm::vec2 c(item.vertices[item.indices[i + 2]].position);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Both halves of the square go into the same group; they meet along the diagonal from min to max.
void AddSquare(TriangleClipper& clipper, glm::vec2 min, glm::vec2 max, int group) {
    clipper.AddPiece({min, {max.x, min.y}, max}, group);
    clipper.AddPiece({min, max, {min.x, max.y}}, group);
}

TEST(TriangleClipper, ClipConvexKeepsTheOverlapWhateverTheWinding) {
    const Polygon subject = Square({0, 0}, {2, 2});
    Polygon clockwise = Square({1, 1}, {3, 3});
    // Reversing the corners flips the winding but not the shape, so both clips must leave the unit
    // square from (1, 1) to (2, 2).
    std::reverse(clockwise.begin(), clockwise.end());
    for (const Polygon& clip : {Square({1, 1}, {3, 3}), clockwise}) {
        const Polygon inside = TriangleClipper::ClipConvex(subject, clip);
        EXPECT_NEAR(std::abs(TriangleClipper::SignedArea(inside)), 1.0f, 1e-5f);
    }
    EXPECT_TRUE(TriangleClipper::ClipConvex(subject, Square({5, 5}, {6, 6})).empty());
}

TEST(TriangleClipper, SubtractLeavesDisjointPiecesOutsideTheClip) {
    const std::vector<Polygon> pieces =
        TriangleClipper::Subtract(Square({0, 0}, {3, 3}), Square({1, 1}, {2, 2}));
    float area = 0.0f;
    for (const Polygon& piece : pieces) {
        area += std::abs(TriangleClipper::SignedArea(piece));
        // No piece reaches into the hole.
        EXPECT_TRUE(TriangleClipper::ClipConvex(piece, Square({1.01f, 1.01f}, {1.99f, 1.99f})).empty());
    }
    // 9 for the subject less 1 for the hole. Overlapping pieces would push the sum above 8, lost
    // ones below it.
    EXPECT_NEAR(area, 8.0f, 1e-4f);
}

TEST(TriangleClipper, KeepsOnlyWhatLiesInsideTheMaskAndInterpolatesVertices) {
    TriangleClipper clipper;
    AddSquare(clipper, {1, 0}, {3, 2}, 0);
    const DrawItem clipped = clipper.Clip(SquareItem({0, 0}, {2, 2}));
    // The mask covers x from 1 to 3 and the square x from 0 to 2, which leaves a strip 1 wide and
    // 2 high.
    EXPECT_NEAR(Area(clipped), 2.0f, 1e-4f);
    for (const DrawVertex& v : clipped.vertices) {
        EXPECT_GE(v.position.x, 1.0f - 1e-5f);
        EXPECT_FLOAT_EQ(v.position.z, 3.0f);
        // Colour and uv follow the position inside the original square.
        EXPECT_NEAR(v.color.r, v.position.x / 2.0f, 1e-5f);
        EXPECT_NEAR(v.uv.x, v.position.x / 2.0f, 1e-5f);
        EXPECT_NEAR(v.uv.y, v.position.y / 2.0f, 1e-5f);
    }
}

TEST(TriangleClipper, TrianglesWhollyInsideTheMaskKeepTheirVerticesExactly) {
    // Off-grid corners, where recomputed ones would drift by a rounding step and open a crack
    // along the quad's diagonal.
    const DrawItem square = SquareItem({10.37f, 20.11f}, {171.93f, 88.46f});
    TriangleClipper clipper;
    // One four-cornered piece, not AddSquare: the diagonal between two mask triangles would run
    // through the square, and neither of its triangles would lie wholly inside one piece.
    clipper.AddPiece(Square({0.0f, 0.0f}, {400.0f, 300.0f}), 0);
    const DrawItem clipped = clipper.Clip(square);
    // Corners are compared through the indices, so triangle and corner order must match, while the
    // vertex array itself may be laid out differently.
    ASSERT_EQ(clipped.indices.size(), square.indices.size());
    for (size_t i = 0; i < square.indices.size(); ++i) {
        const DrawVertex& before = square.vertices[square.indices[i]];
        const DrawVertex& after = clipped.vertices[clipped.indices[i]];
        EXPECT_EQ(after.position, before.position);
        EXPECT_EQ(after.uv, before.uv);
    }
}

TEST(TriangleClipper, OverlappingMasksDrawTheOverlapOnce) {
    TriangleClipper clipper;
    AddSquare(clipper, {0, 0}, {2, 2}, 0);
    // A different group from the first mask. Drawing the shared unit square once per mask would
    // give an area of 8.
    AddSquare(clipper, {1, 1}, {3, 3}, 1);
    // Union of the two masks inside the 3 x 3 subject: 4 + 4 - 1.
    EXPECT_NEAR(Area(clipper.Clip(SquareItem({0, 0}, {3, 3}))), 7.0f, 1e-4f);
}

TEST(TriangleClipper, NothingOutsideAnyMaskSurvives) {
    TriangleClipper clipper;
    AddSquare(clipper, {10, 10}, {11, 11}, 0);
    clipper.AddPiece({{0, 0}, {1, 1}, {2, 2}}, 1);  // degenerate: ignored
    EXPECT_TRUE(clipper.Clip(SquareItem({0, 0}, {2, 2})).indices.empty());
}

}  // namespace

namespace {

// A cut through a vertex or along an edge leaves collinear corners on the clipped polygons; their
// fan triangles must not come out flat (SDL's software renderer misdraws a quad pair holding one).
TEST(TriangleClipper, CutsThroughVerticesLeaveNoFlatTriangles) {
    // Each mask is 2 by 2 from its min. From {1, 1} its diagonal lies on the subject's own; from
    // {2, 0} it only touches the subject's right edge, so there is no area to share.
    const glm::vec2 maskMins[] = {{1, 0}, {0, 1}, {1, 1}, {0.5f, -1}, {-1, -1}, {2, 0}};
    for (const glm::vec2& min : maskMins) {
        SCOPED_TRACE(testing::Message() << "mask from " << min.x << "," << min.y);
        TriangleClipper clipper;
        AddSquare(clipper, min, min + glm::vec2(2, 2), 0);
        const DrawItem clipped = clipper.Clip(SquareItem({0, 0}, {2, 2}));
        for (size_t i = 0; i + 2 < clipped.indices.size(); i += 3) {
            const glm::vec2 a(clipped.vertices[clipped.indices[i]].position);
            const glm::vec2 b(clipped.vertices[clipped.indices[i + 1]].position);
            const glm::vec2 c(clipped.vertices[clipped.indices[i + 2]].position);
            EXPECT_FALSE(TriangleClipper::IsFlat(a, b, c)) << "triangle " << i / 3;
        }
    }
}

}  // namespace
