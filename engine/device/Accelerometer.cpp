/*
 * Passes on the current device state's acceleration, as an optional or as a plain vector.
 */
#include "engine/device/Accelerometer.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<glm::vec3> Accelerometer::Reading() {
    return Device::Current().acceleration;
}
glm::vec3 Accelerometer::Acceleration() {
    return Reading().value_or(glm::vec3(0.0f));
}

}  // namespace Engine
