/*
 * Keeps the wanted camera state in the shared DeviceSession and gives out the current device
 * state's image readings once they belong to that camera.
 */
#include "engine/device/CameraFeed.h"

#include "engine/device/Device.h"
#include "engine/device/DeviceSession.h"

namespace Engine {

// Awaiting a frame keeps IsReady false, so a reading taken before the start is not passed off as
// the new camera's.
void CameraFeed::Start(bool useFront) {
    auto& session = detail::DeviceSession::Get();
    session.cameraRunning = true;
    session.cameraFront = useFront;
    session.cameraAwaitingFrame = true;
}

void CameraFeed::Stop() {
    detail::DeviceSession::Get().cameraRunning = false;
}
bool CameraFeed::IsRunning() {
    return detail::DeviceSession::Get().cameraRunning;
}

// Picks the side without starting a stopped camera, and makes the old side's image count as not
// ready.
void CameraFeed::SwitchCamera(bool useFront) {
    auto& session = detail::DeviceSession::Get();
    session.cameraFront = useFront;
    session.cameraAwaitingFrame = true;
}

bool CameraFeed::IsFront() {
    return detail::DeviceSession::Get().cameraFront;
}

bool CameraFeed::IsReady() {
    const auto& session = detail::DeviceSession::Get();
    return session.cameraRunning && !session.cameraAwaitingFrame && Device::Current().cameraLuma.has_value();
}

std::optional<float> CameraFeed::Luma() {
    return IsReady() ? Device::Current().cameraLuma : std::nullopt;
}

std::optional<Color> CameraFeed::MeanColor() {
    return IsReady() ? Device::Current().cameraColor : std::nullopt;
}

}  // namespace Engine
