#pragma once

#include "engine/device/DeviceState.h"

namespace Engine {

class ScreenRotation final {
public:
    static ScreenOrientation Orientation();
    // The system setting that lets the screen follow the device.
    static bool AutoRotation();
};

}  // namespace Engine
