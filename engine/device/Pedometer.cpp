/*
 * Reads the step count out of the current device state, empty while there is none.
 */
#include "engine/device/Pedometer.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<int> Pedometer::Steps() {
    return Device::Current().steps;
}

}  // namespace Engine
