/*
 * Reads the volume from the current device state, with a fixed substitute when absent.
 */
#include "engine/device/MediaVolume.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<float> MediaVolume::Reading() {
    return Device::Current().mediaVolume;
}
float MediaVolume::Volume() {
    return Reading().value_or(MISSING_VOLUME);
}

}  // namespace Engine
