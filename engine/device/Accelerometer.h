#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Engine {

// Acceleration in g along the screen's axes, gravity included: lying face up reads (0, 0, -1),
// held upright (0, -1, 0).
class Accelerometer final {
public:
    static std::optional<glm::vec3> Reading();
    // Zero while there is no reading.
    static glm::vec3 Acceleration();
};

}  // namespace Engine
