/*
 * Gates the attitude and motion readings behind one switch kept in DeviceSession. Readings come
 * from the frame's sample through Device::Current, while questions about the hardware use Peek, so
 * Enable can answer before a frame has sampled a change.
 */
#include "engine/device/Gyroscope.h"

#include <stdexcept>

#include "engine/device/Device.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/DeviceSession.h"

namespace Engine {
namespace {

template <typename T>
std::optional<T> WhileEnabled(const std::optional<T>& reading) {
    // The sample can hold gravity without a gyroscope, since Device derives it from the
    // acceleration; the switch still hides it here.
    return detail::DeviceSession::Get().gyroscopeEnabled ? reading : std::nullopt;
}

}  // namespace

bool Gyroscope::IsSupported() {
    return Device::Backend().Peek().hasGyroscope;
}

bool Gyroscope::Enable() {
    const DeviceState device = Device::Backend().Peek();
    const bool enabled = device.hasGyroscope && !device.gyroscopeEnableFails;
    // A refused Enable also switches off a gyroscope that was on.
    detail::DeviceSession::Get().gyroscopeEnabled = enabled;
    return enabled;
}

void Gyroscope::Disable() {
    detail::DeviceSession::Get().gyroscopeEnabled = false;
}
bool Gyroscope::IsEnabled() {
    return detail::DeviceSession::Get().gyroscopeEnabled;
}

void Gyroscope::SetUpdateInterval(float seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("seconds");
    }
    detail::DeviceSession::Get().gyroscopeUpdateInterval = seconds;
}

float Gyroscope::UpdateInterval() {
    return detail::DeviceSession::Get().gyroscopeUpdateInterval;
}

std::optional<glm::quat> Gyroscope::Attitude() {
    return WhileEnabled(Device::Current().attitude);
}
std::optional<glm::vec3> Gyroscope::Gravity() {
    return WhileEnabled(Device::Current().gravity);
}
std::optional<glm::vec3> Gyroscope::UserAcceleration() {
    return WhileEnabled(Device::Current().userAcceleration);
}
std::optional<glm::vec3> Gyroscope::RotationRate() {
    return WhileEnabled(Device::Current().rotationRate);
}
std::optional<glm::vec3> Gyroscope::RotationRateUnbiased() {
    return WhileEnabled(Device::Current().rotationRateUnbiased);
}

}  // namespace Engine
