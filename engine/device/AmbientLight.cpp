/*
 * Passes on the ambient light level of the current device state.
 */
#include "engine/device/AmbientLight.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<float> AmbientLight::Lux() {
    return Device::Current().ambientLux;
}

}  // namespace Engine
