#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

namespace Engine {

// Anti-aliased outlines for meshes drawn without a texture: every edge that only one triangle has
// moves half of `width` inward and gets a strip out to a copy of its vertices half of `width`
// outside, which backends draw fully transparent. The edge then fades across `width` pixels centred
// on where it truly runs (a pixel half covered is half drawn) instead of stepping pixel by pixel.
struct EdgeFeather final {
    // How far each input vertex moves (outline vertices inward; the others not at all).
    std::vector<glm::vec2> shifts;
    // Indices into the input positions whose colour each new vertex takes (with alpha 0).
    std::vector<uint32_t> sources;
    // Where each new vertex stands, in the input's pixels.
    std::vector<glm::vec2> positions;
    // Triangles over the input vertices followed by the new ones (input count + index).
    std::vector<uint32_t> indices;

    // `positions` are screen pixels; vertices at the same point (split meshes, clipped pieces) count
    // as one, so seams inside a mesh stay sharp.
    static EdgeFeather Build(const std::vector<glm::vec2>& positions, const std::vector<uint32_t>& indices,
                             float width = 1.0f);
    // The edges that only one triangle has (input vertex indices), welded as Build welds them.
    static std::vector<std::pair<uint32_t, uint32_t>> OutlineEdges(const std::vector<glm::vec2>& positions,
                                                                   const std::vector<uint32_t>& indices);
};

}  // namespace Engine
