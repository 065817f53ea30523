#pragma once

#include <optional>

#include "engine/device/DeviceState.h"

namespace Engine {

class Battery final {
public:
    // 0..1.
    static std::optional<float> Level();
    static BatteryStatus Status();
    // Charging or full: the phone is plugged in.
    static bool IsPluggedIn();
};

}  // namespace Engine
