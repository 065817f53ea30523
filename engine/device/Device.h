#pragma once

#include <memory>

#include "engine/device/DeviceState.h"

namespace Engine {

class DeviceBackend;
class ScriptedDeviceBackend;

// The device package: one backend for every sensor and OS service, sampled once per frame at the
// input stage. The sensor classes (Accelerometer, Gyroscope, ...) read that sample, so reads in
// Update and in FixedUpdate of one frame agree.
class Device final {
public:
    // Engine boot only: registers the input-stage sample and starts on the scripted backend with
    // every reading absent.
    static void Install();

    // A fresh scripted backend (headless runs and tests).
    static ScriptedDeviceBackend& UseScriptedBackends();
    // The desktop backend: the device drawer's record plus SDL's microphone, sensors and battery.
    static void UseDesktopBackends();
    // Any backend, a phone build's for one; nullptr is a programming error.
    static void UseBackend(std::shared_ptr<DeviceBackend> backend);

    static DeviceBackend& Backend();
    // The scripted backend in use; std::logic_error when another one is.
    static ScriptedDeviceBackend& Scripted();

    // This frame's sample, with the derived values filled in (gravity from the acceleration, luma
    // from the camera colour, ...).
    static const DeviceState& Current();

    // Takes a new sample now; the input stage calls it once per frame.
    static void SampleFrame();
};

}  // namespace Engine
