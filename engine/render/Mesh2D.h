#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Triangles with uvs (v up). A sprite's own mesh runs 0..1 across its rectangle (0, 0 at the bottom
// left), so the same mesh serves every drawn size; SpriteGeometry turns it into local units.
struct Mesh2D final {
    std::vector<glm::vec2> positions;
    std::vector<glm::vec2> uvs;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
