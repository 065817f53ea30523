#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/DeviceState.h"

namespace Engine {

// The AR session and its camera pose in metres, y up, from the session's origin.
class ArSession final {
public:
    static ArSessionState State();
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Starts tracking again with the origin where the camera is now.
    static void Reset();
    // Only while enabled and tracking.
    static std::optional<glm::vec3> CameraPosition();
    static std::optional<glm::quat> CameraRotation();
};

}  // namespace Engine
