#pragma once

#include <glm/vec3.hpp>

namespace Plumwick::Tools {

// How fast the phone turns about the screen axis, read from the direction of gravity in the screen
// plane: the designer's tuning of that reading.
struct GravityAngleRateSettings {
    float sensitivity = 1.0f;
    // Smoothing rate of the acceleration, per second.
    float smoothingPerSecond = 8.0f;
    // Speeds below this (degrees per second) read as 0.
    float deadZoneDegPerSec = 0.05f;
    // Shorter gravity in the screen plane (in g) means the phone lies flat: no reading.
    float minPlaneMagnitude = 0.2f;
};

// What the reading keeps from frame to frame.
struct GravityAngleRateState {
    glm::vec3 smoothedAcceleration{0.0f};
    bool hasAccelerationSample = false;
    bool hasAngleSample = false;
    float previousAngleDeg = 0.0f;
};

// Signed degrees per second the gravity angle turned since the previous valid reading, by the
// shortest way across ±180°; 0 on the first angle, with the phone flat, and inside the dead zone.
float GravityAngleRateDegPerSec(GravityAngleRateState& state, const glm::vec3& acceleration,
                                const GravityAngleRateSettings& settings, float deltaTime);

}  // namespace Plumwick::Tools
