/*
 * Keeps a monitoring flag in the device session and tells the device backend when it changes; the
 * level is given only while the flag is set.
 */
#include "engine/device/Microphone.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceBackend.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

void Microphone::StartMonitoring() {
    auto& session = detail::DeviceSession::Get();
    // Starts are not counted: after two starts, one stop ends monitoring.
    if (!session.microphoneMonitoring) {
        session.microphoneMonitoring = true;
        Device::Backend().SetMicrophoneMonitoring(true);
    }
}

void Microphone::StopMonitoring() {
    auto& session = detail::DeviceSession::Get();
    if (session.microphoneMonitoring) {
        session.microphoneMonitoring = false;
        Device::Backend().SetMicrophoneMonitoring(false);
    }
}

bool Microphone::IsMonitoring() {
    return detail::DeviceSession::Get().microphoneMonitoring;
}

std::optional<float> Microphone::LevelDbfs() {
    return IsMonitoring() ? Device::Current().microphoneDbfs : std::nullopt;
}

}  // namespace Engine
