#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Triangles in a sprite's rectangle: positions run 0..1 across the rectangle (0, 0 at its bottom
// left), so the same mesh serves every drawn size; uvs address the sprite's texture, v up.
struct Mesh2D final {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
