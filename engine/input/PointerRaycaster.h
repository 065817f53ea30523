#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/PointerEventData.h"

namespace Engine {

// Finds the objects under a screen point for pointer routing. The UI registers one per canvas with
// PointerRouter; the 2D colliders under the main camera are asked after every registered raycaster.
class PointerRaycaster {
public:
    virtual ~PointerRaycaster() = default;
    // Appends the objects under the point, topmost first.
    virtual void Raycast(const glm::vec2& screenPosition, std::vector<PointerHit>& hits) = 0;
    // Pixels a press on what this raycaster hit must travel before it becomes a drag.
    virtual float DragThreshold() const { return 0.0f; }
};

}  // namespace Engine
