#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Renderer;
class Texture;

struct DrawVertex final {
    glm::vec3 position{0.0f};  // world space
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec2 uv{0.0f};  // v up; backends flip it for top-down images
};

// One renderer's triangles for one frame, in world space; drawn with `texture` (none: colour only).
struct DrawItem final {
    Ref<Renderer> renderer;
    std::shared_ptr<const Texture> texture;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
};

}  // namespace Engine
