#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// The gyroscope and the attitude service on it. Readings exist only while it is enabled; enabling
// can fail, and callers then fall back to the accelerometer.
class Gyroscope final {
public:
    static bool IsSupported();
    // False when the device has no gyroscope or refuses to switch it on; it stays disabled then.
    static bool Enable();
    static void Disable();
    static bool IsEnabled();
    // Seconds between sensor updates; not above zero is a programming error.
    static void SetUpdateInterval(float seconds);
    static float UpdateInterval();

    static std::optional<glm::quat> Attitude();
    // g, same axes as the accelerometer.
    static std::optional<glm::vec3> Gravity();
    static std::optional<glm::vec3> UserAcceleration();
    // rad/s about the screen's axes.
    static std::optional<glm::vec3> RotationRate();
    static std::optional<glm::vec3> RotationRateUnbiased();
};

}  // namespace Engine
