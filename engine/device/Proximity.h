#pragma once

#include <optional>
#include <string>

namespace Engine {

// Near / far from the proximity sensor. While monitoring for an object name, every change (and the
// first reading) is sent to the ProximityReceiver components of the object with that name.
class Proximity final {
public:
    static bool HasSensor();
    static void StartMonitoring(std::string objectName = {});
    static void StopMonitoring();
    static bool IsMonitoring();
    // Only while monitoring.
    static std::optional<bool> IsNear();
};

}  // namespace Engine
