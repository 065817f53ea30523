#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/input/PointerRaycaster.h"

namespace Engine {

class Collider2D;

// The 2D colliders under the main camera, for pointer routing: a point query at the pointer's world
// point (layer "Ignore Raycast" left out, triggers as Physics2D's queries see them), keeping the
// colliders between the camera's near and far planes, topmost first: higher sorting key of the
// collider's sorting group (the outermost one above it) or else of a renderer on its object, then
// smaller depth from the camera, then the newest object. No main camera: no hits.
class Physics2DRaycaster final : public PointerRaycaster {
public:
    void Raycast(const glm::vec2& screenPosition, std::vector<PointerHit>& hits) override;
};

}  // namespace Engine
