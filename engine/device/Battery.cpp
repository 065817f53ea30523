/*
 * Passes on the battery readings of the current device state.
 */
#include "engine/device/Battery.h"

#include "engine/device/Device.h"

namespace Engine {

std::optional<float> Battery::Level() {
    return Device::Current().batteryLevel;
}
BatteryStatus Battery::Status() {
    return Device::Current().batteryStatus;
}

// An Unknown status gives false too, so false does not prove that the phone runs on battery.
bool Battery::IsPluggedIn() {
    const BatteryStatus status = Status();
    return status == BatteryStatus::Charging || status == BatteryStatus::Full;
}

}  // namespace Engine
