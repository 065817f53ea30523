#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Transform;

// The AR rig: its camera follows the phone, in metres from the rig, as the shared AR session
// tracks it.
class ArOrigin final : public Component {
public:
    // The rig's camera object; none when the rig has no camera.
    Ref<Transform> camera;
    // The display the camera draws to; 0 is the screen.
    int targetDisplay = 0;

    // The camera's world position: the rig's position plus the tracked pose. None without a camera
    // or while the session is not tracking.
    std::optional<glm::vec3> CameraPosition() const;
};

}  // namespace Engine
