#include "engine/render/EdgeFeather.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include <glm/geometric.hpp>

namespace {

using Engine::EdgeFeather;

// Edges of the feather's triangles that run between two new (outer) vertices.
std::set<std::pair<uint32_t, uint32_t>> OuterEdges(const EdgeFeather& feather, uint32_t inputCount) {
    std::set<std::pair<uint32_t, uint32_t>> edges;
    for (size_t t = 0; t + 2 < feather.indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = feather.indices[t + k], b = feather.indices[t + (k + 1) % 3];
            if (a >= inputCount && b >= inputCount) {
                edges.insert({std::min(a, b), std::max(a, b)});
            }
        }
    }
    return edges;
}

TEST(EdgeFeather, AQuadFadesOutAcrossItsOutlineCentredOnTheTrueEdge) {
    // Two triangles sharing a diagonal: the diagonal is inside, the four sides are the outline.
    const std::vector<glm::vec2> square{{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    const EdgeFeather feather = EdgeFeather::Build(square, {0, 1, 2, 0, 2, 3});
    ASSERT_EQ(feather.positions.size(), 4u);
    EXPECT_EQ(feather.indices.size(), 4u * 6u);
    EXPECT_EQ(OuterEdges(feather, 4).size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec2 corner = square[feather.sources[i]];
        // Corners mitre out diagonally, half a pixel from each side; the drawn corner moves half a
        // pixel in.
        const glm::vec2 out = feather.positions[i] - corner;
        EXPECT_NEAR(std::abs(out.x), 0.5f, 1e-4f);
        EXPECT_NEAR(std::abs(out.y), 0.5f, 1e-4f);
        EXPECT_LT(glm::distance(feather.positions[i], glm::vec2(15, 15)),
                  glm::distance(corner, {15, 15}) + 1.0f);
        EXPECT_GT(glm::distance(feather.positions[i], glm::vec2(15, 15)), glm::distance(corner, {15, 15}));
    }
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(std::abs(feather.shifts[i].x), 0.5f, 1e-4f);
        EXPECT_LT(glm::distance(square[i] + feather.shifts[i], glm::vec2(15, 15)),
                  glm::distance(square[i], glm::vec2(15, 15)));
    }
}

TEST(EdgeFeather, PiecesSplitAtTheSamePointsKeepTheirSeamSharp) {
    // The same square as two triangles that do not share vertices (as clipped meshes come).
    const std::vector<glm::vec2> split{{10, 10}, {20, 10}, {20, 20}, {10, 10}, {20, 20}, {10, 20}};
    const EdgeFeather feather = EdgeFeather::Build(split, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(feather.positions.size(), 4u);
    EXPECT_EQ(feather.indices.size(), 4u * 6u);
    // The copies of a corner move alike, so the halves still meet.
    EXPECT_EQ(feather.shifts[0], feather.shifts[3]);
    EXPECT_EQ(feather.shifts[2], feather.shifts[4]);
}

TEST(EdgeFeather, ARingFadesOnBothItsOuterAndItsInnerEdge) {
    // A square ring: 8 points, 8 quads' worth of triangles, a hole in the middle.
    const std::vector<glm::vec2> ring{{0, 0},   {30, 0},  {30, 30}, {0, 30},
                                      {10, 10}, {20, 10}, {20, 20}, {10, 20}};
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < 4; ++i) {
        const uint32_t o0 = i, o1 = (i + 1) % 4, h0 = 4 + i, h1 = 4 + (i + 1) % 4;
        indices.insert(indices.end(), {o0, o1, h1, o0, h1, h0});
    }
    const EdgeFeather feather = EdgeFeather::Build(ring, indices);
    EXPECT_EQ(feather.positions.size(), 8u);
    EXPECT_EQ(OuterEdges(feather, 8).size(), 8u);
    for (size_t i = 0; i < feather.positions.size(); ++i) {
        const uint32_t source = feather.sources[i];
        const float before = glm::distance(ring[source], glm::vec2(15, 15));
        const float after = glm::distance(feather.positions[i], glm::vec2(15, 15));
        // Outer corners fade outward, the hole's corners into the hole.
        if (source < 4) {
            EXPECT_GT(after, before);
        } else {
            EXPECT_LT(after, before);
        }
    }
}

TEST(EdgeFeather, NothingToFeatherGivesNothing) {
    EXPECT_TRUE(EdgeFeather::Build({}, {}).indices.empty());
    // A triangle with no area has no outline to fade.
    EXPECT_TRUE(EdgeFeather::Build({{0, 0}, {1, 1}, {2, 2}}, {0, 1, 2}).indices.empty());
    EXPECT_TRUE(EdgeFeather::Build({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, 0.0f).indices.empty());
}

}  // namespace
