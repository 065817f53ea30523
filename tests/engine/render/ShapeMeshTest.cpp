/*
 * Checks generated shape meshes against plain geometry: enclosed areas, winding, and how far
 * chords stray from the true arc. A parameterised test builds ten shapes with default options and
 * holds them to one set of rules, and the separate tests then vary the options. Meshes live in a
 * unit rectangle with its corner at (0, 0), so circles are centred on (0.5, 0.5) with radius 0.5.
 * No engine or renderer is started, and no state is shared between tests.
 */
#include "engine/render/ShapeMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Engine::Mesh2D;
using Engine::ShapeMesh;
using Engine::SpriteShape;

// Half the cross product of two edges, where i is the position in the index list of the triangle's
// first corner. Positive means counter-clockwise with y up: (0, 0), (1, 0), (0, 1) gives 0.5, and
// swapping the last two gives -0.5.
float SignedTriangleArea(const Mesh2D& mesh, size_t i) {
    const glm::vec2 a = mesh.positions[mesh.indices[i]];
    const glm::vec2 b = mesh.positions[mesh.indices[i + 1]];
    const glm::vec2 c = mesh.positions[mesh.indices[i + 2]];
    return ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// Areas are fractions of the unit rectangle. Curved shapes get a wider tolerance because their
// chords cut off slivers of the true area.
struct ShapeCase {
    SpriteShape shape;
    float expectedArea;
    float tolerance;
};

constexpr float PI = std::numbers::pi_v<float>;

class ShapeMeshShapes : public ::testing::TestWithParam<ShapeCase> {};

// Every shape fills the unit rectangle without overlapping triangles, all wound counter-clockwise,
// with uvs equal to positions, and covers the area its outline encloses.
TEST_P(ShapeMeshShapes, FillsTheUnitRectangleWithoutOverlaps) {
    const ShapeCase c = GetParam();
    const Mesh2D mesh = ShapeMesh::Build(c.shape);
    ASSERT_GT(mesh.TriangleCount(), 0u);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);
    ASSERT_EQ(mesh.uvs.size(), mesh.positions.size());
    // Starts inside out, so the first position sets both corners.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const glm::vec2 p = mesh.positions[i];
        EXPECT_GE(p.x, -1e-5f);
        EXPECT_LE(p.x, 1.0f + 1e-5f);
        EXPECT_GE(p.y, -1e-5f);
        EXPECT_LE(p.y, 1.0f + 1e-5f);
        // Compared exactly: a uv is the same value as its position, not a recomputed one.
        EXPECT_EQ(mesh.uvs[i], p);
        lo = glm::vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
        hi = glm::vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    // Asserted before the winding loop, which uses these indices to read positions without a check
    // of its own.
    for (const uint32_t index : mesh.indices) {
        ASSERT_LT(index, mesh.positions.size());
    }
    // The small negative limit lets triangles of zero area through along with rounding noise.
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        EXPECT_GE(SignedTriangleArea(mesh, i), -1e-7f) << "triangle " << i / 3 << " winds clockwise";
    }
    // The shape spans (nearly) its whole rectangle on at least one axis.
    EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), 0.95f);
    // A gap inside the shape would pass the bounds checks above; the area is what shows it.
    EXPECT_NEAR(ShapeMesh::Area(mesh), c.expectedArea, c.tolerance);
}

// The expected areas belong to the default options, so changing a default fails here. The ring,
// for instance, assumes an inner ratio of 0.5: pi/4 * (1 - 0.5^2) is about 0.589.
INSTANTIATE_TEST_SUITE_P(
    All, ShapeMeshShapes,
    ::testing::Values(ShapeCase{SpriteShape::Circle, PI / 4.0f, 0.002f},
                      ShapeCase{SpriteShape::Rect, 1.0f, 1e-6f},
                      // Four corners of radius 0.2 cut (1 - pi/4) r^2 each.
                      ShapeCase{SpriteShape::RoundedRect, 1.0f - 4.0f * (1.0f - PI / 4.0f) * 0.04f, 0.002f},
                      ShapeCase{SpriteShape::Triangle, 0.5f, 1e-6f},
                      // A regular hexagon of circumradius 0.5.
                      ShapeCase{SpriteShape::Polygon, 1.5f * std::sqrt(3.0f) * 0.25f, 1e-4f},
                      // Five tips at 0.5, inner corners at 0.25: 10 triangles of 0.5*0.5*0.25*sin(36 deg).
                      ShapeCase{SpriteShape::Star, 10.0f * 0.5f * 0.5f * 0.25f * std::sin(PI / 5.0f), 1e-4f},
                      ShapeCase{SpriteShape::Heart, 0.611f, 0.01f},
                      ShapeCase{SpriteShape::Ring, PI / 4.0f * (1.0f - 0.25f), 0.003f},
                      ShapeCase{SpriteShape::Arrow, 0.6f * 0.3f + 0.2f, 1e-6f},
                      ShapeCase{SpriteShape::Line, 0.1f, 1e-6f}));

// The counts show the minimums: three sides or segments give one triangle each around a centre,
// and two star points give two triangles each.
TEST(ShapeMesh, OptionsBelowTheMinimumAreRaised) {
    Engine::ShapeOptions options;
    options.sides = 1;
    options.points = 0;
    options.segments = 2;
    EXPECT_EQ(ShapeMesh::Build(SpriteShape::Polygon, options).TriangleCount(), 3u);
    EXPECT_EQ(ShapeMesh::Build(SpriteShape::Star, options).TriangleCount(), 4u);
    EXPECT_EQ(ShapeMesh::Build(SpriteShape::Circle, options).TriangleCount(), 3u);
}

// The hole's radius is 0.6 * 0.5 = 0.3. Positions alone would not notice a triangle spanning the
// hole, so the area is compared too: about 0.503 against 0.785 for a full disc.
TEST(ShapeMesh, RingLeavesItsHoleEmpty) {
    Engine::ShapeOptions options;
    options.innerRatio = 0.6f;
    const Mesh2D mesh = ShapeMesh::Build(SpriteShape::Ring, options);
    for (const glm::vec2& p : mesh.positions) {
        EXPECT_GE(std::hypot(p.x - 0.5f, p.y - 0.5f), 0.3f - 1e-5f);
    }
    EXPECT_NEAR(ShapeMesh::Area(mesh), PI * (0.25f - 0.09f), 0.003f);
}

TEST(ShapeMesh, OnlyTheRoundedRectKeepsABorderWhenSliced) {
    Engine::ShapeOptions options;
    options.cornerRadius = 0.3f;
    EXPECT_FLOAT_EQ(ShapeMesh::SliceBorder(SpriteShape::RoundedRect, options), 0.3f);
    EXPECT_FLOAT_EQ(ShapeMesh::SliceBorder(SpriteShape::Circle, options), 0.0f);
}

// The radii must stay in ascending order, as each count is compared with the one before. A chord's
// greatest distance from its arc is r * (1 - cos(pi / n)), so a radius of 100 pixels needs at
// least 45 segments.
TEST(ShapeMesh, SegmentsGrowWithTheOnScreenRadius) {
    int previous = 0;
    for (const float radius : {1.0f, 10.0f, 100.0f, 500.0f, 2000.0f}) {
        SCOPED_TRACE(radius);
        const int segments = ShapeMesh::SegmentsForRadius(radius);
        EXPECT_GE(segments, previous);
        previous = segments;
        // A chord strays from the arc by at most a quarter pixel.
        EXPECT_LE(radius * (1.0f - std::cos(PI / static_cast<float>(segments))), 0.25f + 1e-4f);
    }
    // The loop would also accept a constant count; this asks for real growth.
    EXPECT_GT(ShapeMesh::SegmentsForRadius(1000.0f), ShapeMesh::SegmentsForRadius(100.0f));
    // The minimum holds, and sizes that are no size fall back to it.
    EXPECT_EQ(ShapeMesh::SegmentsForRadius(5.0f, 64), 64);
    EXPECT_EQ(ShapeMesh::SegmentsForRadius(0.0f, 12), 12);
    EXPECT_EQ(ShapeMesh::SegmentsForRadius(std::nanf(""), 12), 12);
    // In float, 1 - 0.25 / 1e30 rounds to 1, so the chord formula sets no limit at such a radius
    // and a cap has to.
    EXPECT_LE(ShapeMesh::SegmentsForRadius(1e30f), 720);
}

// The mesh still fills the unit rectangle, so its area is multiplied by the aspect. A 4 x 1
// capsule covers 4 - 1 + pi/4, about 3.785.
TEST(ShapeMesh, RoundedCornersStayRoundWhenStretchedByTheAspect) {
    Engine::ShapeOptions options;
    options.cornerRadius = 0.5f;
    options.aspect = 4.0f;
    const Mesh2D mesh = ShapeMesh::Build(SpriteShape::RoundedRect, options);
    EXPECT_NEAR(ShapeMesh::Area(mesh) * 4.0f, 4.0f - 1.0f + PI * 0.25f, 0.01f);
    // Stretched four times across, the ends are half circles of radius 0.5 round (0.5, 0.5) and
    // (3.5, 0.5).
    int endPoints = 0;
    for (const glm::vec2& p : mesh.positions) {
        const glm::vec2 stretched(p.x * 4.0f, p.y);
        // The margin leaves out points on the seam between the straight edges and the ends.
        if (stretched.x < 0.5f - 1e-4f || stretched.x > 3.5f + 1e-4f) {
            const float centre = stretched.x < 2.0f ? 0.5f : 3.5f;
            EXPECT_NEAR(std::hypot(stretched.x - centre, stretched.y - 0.5f), 0.5f, 1e-4f);
            ++endPoints;
        }
    }
    // Makes sure the loop above really tested points on the ends.
    EXPECT_GT(endPoints, 8);
}

}  // namespace
