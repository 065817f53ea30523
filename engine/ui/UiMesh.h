#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"

namespace Engine {

class Texture;

struct UiVertex final {
    glm::vec3 position{0.0f};  // the graphic's RectTransform local space
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 uv{0.0f};  // v up
};

// The triangles one graphic draws with one texture (none: colour only).
struct UiMesh final {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<const Texture> texture;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
    uint32_t AddVertex(const UiVertex& vertex) {
        vertices.push_back(vertex);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Corners in order bottom left, top left, top right, bottom right.
    void AddQuad(const UiVertex& bottomLeft, const UiVertex& topLeft, const UiVertex& topRight,
                 const UiVertex& bottomRight) {
        const uint32_t first = static_cast<uint32_t>(vertices.size());
        vertices.insert(vertices.end(), {bottomLeft, topLeft, topRight, bottomRight});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    // An axis-aligned quad at z 0 with one colour.
    void AddQuad(const glm::vec2& min, const glm::vec2& max, const Color& color,
                 const glm::vec2& uvMin = glm::vec2(0.0f), const glm::vec2& uvMax = glm::vec2(1.0f)) {
        AddQuad({{min.x, min.y, 0.0f}, color, {uvMin.x, uvMin.y}},
                {{min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y}},
                {{max.x, max.y, 0.0f}, color, {uvMax.x, uvMax.y}},
                {{max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y}});
    }
};

}  // namespace Engine
