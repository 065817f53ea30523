/*
 * Converts a viewport point to world space and puts the object there, once at Start or after every
 * frame's updates when updateEveryFrame is set.
 */
#include "game/levels/kit/drag/SpriteAnchor.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/Helpers.h"

namespace Plumwick::Tools {

SpriteAnchor::SpriteAnchor(const SpriteAnchor& other)
    : Engine::Component(other),
      anchorPoint(other.anchorPoint),
      offset(other.offset),
      updateEveryFrame(other.updateEveryFrame) {}

void SpriteAnchor::Awake() {
    _camera = Helpers::MainCamera();
}

void SpriteAnchor::Start() {
    Place();
}

void SpriteAnchor::LateUpdate() {
    if (updateEveryFrame) {
        Place();
    }
}

void SpriteAnchor::Place() {
    // Looked up again while the reference is empty, so a camera that appears after Awake is still
    // found.
    if (!_camera) {
        _camera = Helpers::MainCamera();
        if (!_camera) {
            return;
        }
    }
    Engine::Transform& transform = GetTransform();
    const glm::vec3 position = transform.Position();
    // Distance from the camera along z: camera at -10 and object at 5 give 15, which keeps the
    // point right under a perspective camera too.
    const float depth = position.z - _camera->GetTransform().Position().z;
    const glm::vec3 world = _camera->ViewportToWorldPoint({anchorPoint.x, anchorPoint.y, depth});
    transform.SetPosition({world.x + offset.x, world.y + offset.y, position.z});
}

}  // namespace Plumwick::Tools
