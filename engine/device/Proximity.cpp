/*
 * Keeps the monitoring switch, the target object's name and the last delivered state in the shared
 * DeviceSession. Starting and stopping both forget the delivered state, so nothing carries over
 * from one listener to the next.
 */
#include "engine/device/Proximity.h"

#include <utility>

#include "engine/device/Device.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

bool Proximity::HasSensor() {
    return Device::Backend().Peek().hasProximitySensor;
}

void Proximity::StartMonitoring(std::string objectName) {
    auto& session = detail::DeviceSession::Get();
    session.proximityMonitoring = true;
    session.proximityObjectName = std::move(objectName);
    // The new listener hears the current state at the next sample.
    session.proximityDelivered.reset();
}

void Proximity::StopMonitoring() {
    auto& session = detail::DeviceSession::Get();
    session.proximityMonitoring = false;
    session.proximityObjectName.clear();
    session.proximityDelivered.reset();
}

bool Proximity::IsMonitoring() {
    return detail::DeviceSession::Get().proximityMonitoring;
}

std::optional<bool> Proximity::IsNear() {
    // Without monitoring or a sensor the answer is nullopt; otherwise it is the current reading,
    // which may itself be absent.
    return IsMonitoring() && HasSensor() ? Device::Current().proximityNear : std::nullopt;
}

}  // namespace Engine
