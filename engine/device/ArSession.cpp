/*
 * Combines the device's raw AR pose with an enabled flag and an origin, both kept in the shared
 * DeviceSession.
 */
#include "engine/device/ArSession.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceSession.h"

namespace Engine {
namespace {

bool IsTracking() {
    return detail::DeviceSession::Get().arEnabled &&
           Device::Current().arState == ArSessionState::SessionTracking;
}

}  // namespace

ArSessionState ArSession::State() {
    return Device::Current().arState;
}
void ArSession::SetEnabled(bool enabled) {
    detail::DeviceSession::Get().arEnabled = enabled;
}
bool ArSession::IsEnabled() {
    return detail::DeviceSession::Get().arEnabled;
}

// With the raw camera at (1, 0, 2), that becomes the origin and CameraPosition then reads (0, 0,
// 0). Without a raw position the origin goes back to zero.
void ArSession::Reset() {
    detail::DeviceSession::Get().arOrigin = Device::Current().arCameraPosition.value_or(glm::vec3(0.0f));
}

std::optional<glm::vec3> ArSession::CameraPosition() {
    const auto& raw = Device::Current().arCameraPosition;
    if (!IsTracking() || !raw) {
        return std::nullopt;
    }
    return *raw - detail::DeviceSession::Get().arOrigin;
}

// Reset moves only the position's origin, so the rotation stays as the device reports it.
std::optional<glm::quat> ArSession::CameraRotation() {
    return IsTracking() ? Device::Current().arCameraRotation : std::nullopt;
}

}  // namespace Engine
