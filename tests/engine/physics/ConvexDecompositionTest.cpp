/*
 * Checks that DecomposeConvex cuts an outline into convex, counter-clockwise pieces within a point
 * limit and refuses outlines it cannot fill. Circle and Star generate inputs, while Convex and
 * Area judge the pieces, whose areas must add up to that of the outline.
 */
#include "engine/physics/ConvexDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace Engine::detail;

namespace {

using Outline = std::vector<glm::vec2>;

// Shoelace formula with a signed result: positive for counter-clockwise outlines, negative for
// clockwise ones. The unit square sums to 2 and gives 1.
float Area(const Outline& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2& u = p[i];
        const glm::vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return a * 0.5f;
}

// Looks for a right turn between neighbouring edges, so it expects counter-clockwise order. The
// small tolerance accepts straight runs and rounding.
bool Convex(const Outline& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec2 a = p[i];
        const glm::vec2 b = p[(i + 1) % p.size()];
        const glm::vec2 c = p[(i + 2) % p.size()];
        const glm::vec2 e = b - a;
        const glm::vec2 f = c - b;
        if (e.x * f.y - e.y * f.x < -1e-5f) {
            return false;
        }
    }
    return true;
}

Outline Circle(int n, float radius) {
    Outline p;
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({radius * std::cos(t), radius * std::sin(t)});
    }
    return p;
}

Outline Star(int spikes) {
    Outline p;
    for (int i = 0; i < spikes * 2; ++i) {
        const float t = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(spikes);
        // Even points are tips and odd ones the notches between them, which gives a reflex corner
        // per spike.
        const float r = i % 2 == 0 ? 2.0f : 0.8f;
        p.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return p;
}

}  // namespace

TEST(ConvexDecomposition, SplitsIntoConvexPiecesOfAtMostEightThatCoverTheOutline) {
    struct Case {
        const char* name;
        Outline outline;
        size_t minPieces;
        size_t maxPieces;
    };
    Outline clockwiseL = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // Where different cuts are acceptable, the counts are a range. For the twenty-gon, k pieces
    // joined along k - 1 diagonals hold 20 + 2(k - 1) points, and at most 8 each requires k = 3.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"octagon", Circle(8, 1.0f), 1, 1},
        {"twenty-gon", Circle(20, 1.0f), 3, 3},
        {"L, clockwise", clockwiseL, 2, 2},
        {"five-spike star", Star(5), 5, 6},
        {"comb",
         {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
         3,
         5},
        {"repeats and straight runs", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<Outline> pieces;
        ASSERT_TRUE(DecomposeConvex(c.outline, 8, pieces)) << c.name;
        EXPECT_GE(pieces.size(), c.minPieces) << c.name;
        EXPECT_LE(pieces.size(), c.maxPieces) << c.name;
        float total = 0.0f;
        for (const Outline& piece : pieces) {
            EXPECT_GE(piece.size(), 3u) << c.name;
            EXPECT_LE(piece.size(), 8u) << c.name;
            EXPECT_TRUE(Convex(piece)) << c.name;
            EXPECT_GT(Area(piece), 0.0f) << c.name << ": counter-clockwise";
            total += Area(piece);
        }
        // The absolute value is needed for the clockwise L, whose signed area is -3 while its
        // pieces sum to +3.
        EXPECT_NEAR(total, std::abs(Area(c.outline)), 1e-4f)
            << c.name << ": pieces cover the outline exactly";
    }
}

TEST(ConvexDecomposition, RefusesOutlinesThatCannotBeFilled) {
    std::vector<Outline> pieces;
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {1, 0}}, 8, pieces));
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {1, 0}, {2, 0}}, 8, pieces)) << "all on one line";
    // The two halves wind in opposite directions, so the signed area is 0 although the points are
    // not on one line.
    EXPECT_FALSE(DecomposeConvex({{0, 0}, {2, 2}, {2, 0}, {0, 2}}, 8, pieces)) << "a bow tie crosses itself";
    // The vector is shared by the three calls, so this shows that none of the refusals left pieces
    // behind.
    EXPECT_TRUE(pieces.empty());
}
