/*
 * Reads the orientation and the auto-rotation setting from the shared current device state.
 */
#include "engine/device/ScreenRotation.h"

#include "engine/device/Device.h"

namespace Engine {

ScreenOrientation ScreenRotation::Orientation() {
    return Device::Current().screenOrientation;
}
bool ScreenRotation::AutoRotation() {
    return Device::Current().autoRotation;
}

}  // namespace Engine
