#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Engine::detail {

// What the app has switched on or asked of the device during this boot. Main thread; reset at
// every Device::Install.
struct DeviceSession final {
    bool gyroscopeEnabled = false;
    float gyroscopeUpdateInterval = 1.0f / 60.0f;
    bool compassEnabled = false;
    bool locationRunning = false;
    bool microphoneMonitoring = false;

    bool cameraRunning = false;
    bool cameraFront = false;
    // Started or switched since the last sample: the new lens has delivered no frame yet.
    bool cameraAwaitingFrame = false;

    bool proximityMonitoring = false;
    std::string proximityObjectName;
    std::optional<bool> proximityDelivered;

    bool arEnabled = false;
    glm::vec3 arOrigin{0.0f};

    // Sent to the app's settings page and not back yet; leftForSettings once the app went away.
    bool settingsOpen = false;
    bool leftForSettings = false;

    static DeviceSession& Get();
};

}  // namespace Engine::detail
