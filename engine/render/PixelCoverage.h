#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// How much of each pixel a mesh covers, for renderers that place vertices on whole pixels (SDL2's
// software renderer truncates every position), where a feathered outline would snap to the pixel
// grid and show the mesh's facets. Pixels whose centre lies within half a pixel of the outline get
// the share of a one-pixel ramp centred on the true edge; the pixels inside the rest of the mesh
// come as runs along rows. Both are disjoint, so a translucent mesh is blended once per pixel.
struct PixelCoverage final {
    struct Run {
        int y;
        int x;      // first pixel
        int width;  // pixels
    };
    struct Pixel {
        int x;
        int y;
        float coverage;  // above 0, at most 1
    };

    std::vector<Run> runs;
    std::vector<Pixel> edge;

    // `positions` are screen pixels (x right, y down); only pixels inside the clip rectangle
    // [clipLeft, clipRight) x [clipTop, clipBottom) are reported.
    static PixelCoverage Build(const std::vector<glm::vec2>& positions, const std::vector<uint32_t>& indices,
                               int clipLeft, int clipTop, int clipRight, int clipBottom);
};

}  // namespace Engine
