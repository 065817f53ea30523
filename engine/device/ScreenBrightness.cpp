/*
 * Returns the brightness held in the current device state, absent without a reading.
 */
#include "engine/device/ScreenBrightness.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<float> ScreenBrightness::Brightness() {
    return Device::Current().screenBrightness;
}

}  // namespace Engine
