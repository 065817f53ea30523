#pragma once

#include <optional>

#include "engine/device/DeviceState.h"

namespace Engine {

// The device's position; read only while the service runs.
class Location final {
public:
    static void Start();
    static void Stop();
    static bool IsRunning();
    static std::optional<GeoLocation> LastLocation();
};

}  // namespace Engine
