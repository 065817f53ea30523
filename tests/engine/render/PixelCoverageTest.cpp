#include "engine/render/PixelCoverage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

using Engine::PixelCoverage;

// Each pixel of the clip rectangle with how much it is drawn, counting every report.
std::map<std::pair<int, int>, std::vector<float>> Drawn(const PixelCoverage& coverage) {
    std::map<std::pair<int, int>, std::vector<float>> drawn;
    for (const PixelCoverage::Run& run : coverage.runs) {
        for (int x = run.x; x < run.x + run.width; ++x) {
            drawn[{x, run.y}].push_back(1.0f);
        }
    }
    for (const PixelCoverage::Pixel& pixel : coverage.edge) {
        drawn[{pixel.x, pixel.y}].push_back(pixel.coverage);
    }
    return drawn;
}

// A translucent mesh is blended once per pixel: runs and outline pixels never meet, also where
// the mesh's pieces share an edge inside it.
TEST(PixelCoverage, EveryPixelIsReportedOnceWithTheShareOfTheTrueShape) {
    std::vector<glm::vec2> positions{{20.3f, 20.7f}};
    std::vector<uint32_t> indices;
    constexpr int SEGMENTS = 48;
    constexpr float RADIUS = 15.0f;
    for (int i = 0; i <= SEGMENTS; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / SEGMENTS;
        positions.emplace_back(20.3f + RADIUS * std::cos(angle), 20.7f + RADIUS * std::sin(angle));
        if (i > 0) {
            indices.insert(indices.end(), {0u, static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1)});
        }
    }
    const auto drawn = Drawn(PixelCoverage::Build(positions, indices, 0, 0, 41, 41));
    for (const auto& [pixel, shares] : drawn) {
        ASSERT_EQ(shares.size(), 1u) << pixel.first << ", " << pixel.second;
        const float distance = std::hypot(static_cast<float>(pixel.first) + 0.5f - 20.3f,
                                          static_cast<float>(pixel.second) + 0.5f - 20.7f);
        EXPECT_NEAR(shares[0], std::clamp(RADIUS + 0.5f - distance, 0.0f, 1.0f), 0.1f)
            << pixel.first << ", " << pixel.second;
    }
    EXPECT_GT(drawn.size(), 600u);
}

struct FarCase {
    const char* name;
    std::vector<glm::vec2> positions;
    size_t drawnPixels;  // of the 20 x 10 clip rectangle
};

// Meshes far past the screen (a giant scale, a bad transform) are cut to the clip rectangle: no
// walk along their whole outline, no coordinate beyond an int, nothing from a NaN.
TEST(PixelCoverage, MeshesFarPastTheClipRectangleAreCutToIt) {
    const std::vector<FarCase> cases{
        {"covering it", {{-1e12f, -1e12f}, {1e12f, -1e12f}, {1e12f, 1e12f}, {-1e12f, 1e12f}}, 200},
        {"far to its right", {{1e12f, 0.0f}, {2e12f, 0.0f}, {2e12f, 10.0f}, {1e12f, 10.0f}}, 0},
        {"with a NaN", {{0.0f, 0.0f}, {NAN, 0.0f}, {20.0f, 10.0f}, {0.0f, 10.0f}}, 0},
    };
    for (const FarCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto drawn = Drawn(PixelCoverage::Build(c.positions, {0, 1, 2, 0, 2, 3}, 0, 0, 20, 10));
        EXPECT_EQ(drawn.size(), c.drawnPixels);
        for (const auto& [pixel, shares] : drawn) {
            EXPECT_EQ(shares, std::vector<float>{1.0f}) << pixel.first << ", " << pixel.second;
        }
    }
}

}  // namespace
