/*
 * Smooths the acceleration, takes its angle in the xy plane and divides the change since the last
 * valid angle by the frame time. The caller owns the state and must pass the same one on every
 * call.
 */
#include "game/levels/kit/readers/GravityAngleRate.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/math/Mathf.h"

namespace Plumwick::Tools {
namespace {

// Keeps a zero frame time from dividing by zero.
constexpr float MIN_DELTA_TIME = 0.0001f;

}  // namespace

float GravityAngleRateDegPerSec(GravityAngleRateState& state, const glm::vec3& acceleration,
                                const GravityAngleRateSettings& settings, float deltaTime) {
    if (!state.hasAccelerationSample) {
        state.smoothedAcceleration = acceleration;
        state.hasAccelerationSample = true;
    } else {
        const float k = std::clamp(1.0f - std::exp(-settings.smoothingPerSecond * deltaTime), 0.0f, 1.0f);
        state.smoothedAcceleration += (acceleration - state.smoothedAcceleration) * k;
    }
    const glm::vec2 plane(state.smoothedAcceleration.x, state.smoothedAcceleration.y);
    // The direction of a very short vector is mostly noise.
    if (glm::length(plane) < settings.minPlaneMagnitude) {
        return 0.0f;
    }
    const float angle = std::atan2(plane.y, plane.x) * Engine::Mathf::RAD2DEG;
    if (!state.hasAngleSample) {
        state.hasAngleSample = true;
        state.previousAngleDeg = angle;
        return 0.0f;
    }
    // From 170 to -170 degrees is a turn of 20, not -340.
    const float delta = Engine::Mathf::DeltaAngle(state.previousAngleDeg, angle);
    state.previousAngleDeg = angle;
    // Sensitivity comes before the dead zone: at 2, a turn of 0.03 degrees per second becomes 0.06
    // and passes the default 0.05.
    const float speed = settings.sensitivity * delta / std::max(deltaTime, MIN_DELTA_TIME);
    return std::abs(speed) < settings.deadZoneDegPerSec ? 0.0f : speed;
}

}  // namespace Plumwick::Tools
