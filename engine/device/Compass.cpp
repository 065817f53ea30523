/*
 * Gives the current device state's true heading, gated by a flag in the shared DeviceSession.
 */
#include "engine/device/Compass.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

void Compass::SetEnabled(bool enabled) {
    detail::DeviceSession::Get().compassEnabled = enabled;
}
bool Compass::IsEnabled() {
    return detail::DeviceSession::Get().compassEnabled;
}

// While disabled, a heading that the device state does hold is withheld.
std::optional<float> Compass::TrueHeading() {
    return IsEnabled() ? Device::Current().compassTrueHeading : std::nullopt;
}

}  // namespace Engine
