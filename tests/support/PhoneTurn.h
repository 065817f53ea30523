#pragma once

#include <cmath>

#include <glm/vec3.hpp>

#include "engine/device/DeviceState.h"
#include "engine/math/Mathf.h"
#include "tests/support/LevelHarness.h"

namespace Plumwick::Testing {

// The phone turned about the screen axis, through whichever sensor the level reads: the gyroscope's
// rate, or gravity swinging round in the screen plane (its angle passing ±180° on the way).
class PhoneTurn final {
public:
    static constexpr double FPS = 60.0;

    PhoneTurn(LevelHarness& harness, bool gyroscope) : _harness(harness), _gyroscope(gyroscope) {}

    // Turns at `degreesPerSecond` (counter-clockwise positive) for `seconds`.
    void Turn(double degreesPerSecond, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * FPS); ++i) {
            Engine::DeviceState& device = _harness.Device();
            if (_gyroscope) {
                device.rotationRateUnbiased =
                    glm::vec3(0.0f, 0.0f, static_cast<float>(degreesPerSecond) * Engine::Mathf::DEG2RAD);
            } else {
                _gravityDeg += degreesPerSecond / FPS;
                const double radians = _gravityDeg * Engine::Mathf::DEG2RAD;
                device.acceleration = glm::vec3(std::cos(radians), std::sin(radians), -0.1f);
            }
            _harness.Frames(1);
        }
    }
    void Rest(double seconds) { Turn(0.0, seconds); }

private:
    LevelHarness& _harness;
    bool _gyroscope;
    double _gravityDeg = -90.0;
};

}  // namespace Plumwick::Testing
