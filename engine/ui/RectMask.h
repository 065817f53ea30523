#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Transform;

// Clips what the graphics below it draw, and where pointers hit them, to its rect. Nested masks
// intersect.
class RectMask final : public Component {
public:
    // The rect's corners in world space (the canvas's space for screen canvases), counter-clockwise.
    std::vector<glm::vec2> WorldPolygon() const;
    // The screen point lies inside the rect, through the camera (null: overlay).
    bool ContainsScreenPoint(const glm::vec2& screen, const Camera* camera) const;

    // The enabled masks on the active objects at and above the transform, nearest first.
    static std::vector<const RectMask*> MasksAbove(const Transform& transform);

protected:
    void Awake() override;
};

}  // namespace Engine
