/*
 * Switches a session flag that gates the position: LastLocation gives the current device state's
 * location while the flag is set, and nothing otherwise.
 */
#include "engine/device/Location.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

void Location::Start() {
    detail::DeviceSession::Get().locationRunning = true;
}
void Location::Stop() {
    detail::DeviceSession::Get().locationRunning = false;
}
bool Location::IsRunning() {
    return detail::DeviceSession::Get().locationRunning;
}

std::optional<GeoLocation> Location::LastLocation() {
    return IsRunning() ? Device::Current().location : std::nullopt;
}

}  // namespace Engine
