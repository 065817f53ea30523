#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/render/DrawItem.h"

namespace Engine {

// One point of a stroke in world space, with its full width and colour.
struct StrokePoint final {
    glm::vec3 position{0.0f};
    float width = 1.0f;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
};

// Builds the triangle strip that lines and trails draw: two vertices per point, offset across the
// stroke (in the x/y plane) by half its width, joined by averaging the neighbouring segments' normals.
class StrokeMesh final {
public:
    StrokeMesh() = delete;
    // Appends to `item`; fewer than two distinct points append nothing. `loop` closes the stroke.
    static void Build(const std::vector<StrokePoint>& points, bool loop, DrawItem& item);
};

}  // namespace Engine
