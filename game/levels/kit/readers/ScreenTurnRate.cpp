/*
 * Picks one of two sources for the turn rate: the gyroscope's z rate, converted from radians, or
 * the gravity angle followed through the caller's state, which must persist between frames.
 */
#include "game/levels/kit/readers/ScreenTurnRate.h"

#include <optional>

#include <glm/vec3.hpp>

#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Plumwick::Tools {

float ScreenTurnRateDegPerSec(bool useGyroscope, float gyroSensitivity, GravityAngleRateState& state,
                              const GravityAngleRateSettings& settings) {
    if (useGyroscope) {
        const float rate = Engine::Gyroscope::RotationRateUnbiased().value_or(glm::vec3(0.0f)).z;
        // At sensitivity 1, a rate of 0.5 rad/s gives about 28.6 degrees per second.
        return rate * Engine::Mathf::RAD2DEG * gyroSensitivity;
    }
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (!reading) {
        // The state stays untouched on a frame without a reading.
        return 0.0f;
    }
    return GravityAngleRateDegPerSec(state, *reading, settings, Engine::Time::DeltaTime());
}

}  // namespace Plumwick::Tools
