/*
 * Places the tracked AR camera in the world.
 */
#include "engine/device/ArOrigin.h"

#include "engine/device/ArSession.h"
#include "engine/scene/Transform.h"

namespace Engine {

std::optional<glm::vec3> ArOrigin::CameraPosition() const {
    if (camera.Get() == nullptr) {
        return std::nullopt;
    }
    const std::optional<glm::vec3> tracked = ArSession::CameraPosition();
    if (!tracked) {
        return std::nullopt;
    }
    // Only the rig's position is added; its rotation and scale do not turn or stretch the tracked
    // offset.
    return GetTransform().Position() + *tracked;
}

}  // namespace Engine
