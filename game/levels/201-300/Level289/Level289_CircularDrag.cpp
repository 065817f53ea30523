/*
 * Pulls a dragged object back onto a circle around its centre point whenever the drag has carried
 * it outside, and lets the drag be switched off.
 */
#include "game/levels/201-300/Level289/Level289_CircularDrag.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Transform.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level289_CircularDrag::DeActive() {
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->isActive = false;
    }
}

void Level289_CircularDrag::LateUpdate() {
    Tools::Dragger* dragger = _dragger.Get();
    const Engine::Transform* centre = centerPoint.Get();
    // An object that is not being dragged is left where it is.
    if (dragger == nullptr || centre == nullptr || !dragger->IsDragging()) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    const glm::vec2 offset = glm::vec2(position) - glm::vec2(centre->Position());
    const float distance = glm::length(offset);
    if (distance <= maxRadius) {
        return;
    }
    // Dividing by the distance keeps the direction: an offset of (3, 4) has length 5 and becomes
    // (0.72, 0.96) at radius 1.2. The early return above keeps a zero distance from getting here.
    const glm::vec2 onCircle = glm::vec2(centre->Position()) + offset / distance * maxRadius;
    transform.SetPosition({onCircle.x, onCircle.y, position.z});
}

}  // namespace Plumwick::Levels
