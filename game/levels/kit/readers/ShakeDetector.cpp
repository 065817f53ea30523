/*
 * Compares each accelerometer reading with a running average and fires when the gap is large
 * enough.
 */
#include "game/levels/kit/readers/ShakeDetector.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/device/Accelerometer.h"

namespace Plumwick::Tools {

void ShakeDetector::Start() {
    // Squared once here so Update can compare squared lengths without a root: 2 g becomes 4. A
    // value assigned later must already be squared.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    _lowPassFilterFactor = ACCELEROMETER_UPDATE_INTERVAL / lowPassKernelWidthInSeconds;
    if (const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading()) {
        _lowPassValue = *reading;
        _seeded = true;
    }
}

void ShakeDetector::Update() {
    if (!isActive) {
        return;
    }
    // Without a reading there is nothing to compare; a missing sample is no jerk.
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (!reading) {
        return;
    }
    if (!_seeded) {
        _lowPassValue = *reading;
        _seeded = true;
        return;
    }
    _lowPassValue += (*reading - _lowPassValue) * std::clamp(_lowPassFilterFactor, 0.0f, 1.0f);
    // The average has already moved towards the reading, so with the default factor of 1/60 a jump
    // of 2 g leaves a delta of about 1.97 g.
    const glm::vec3 delta = *reading - _lowPassValue;
    if (glm::dot(delta, delta) >= shakeDetectionThreshold) {
        onShake.Invoke();
    }
}

}  // namespace Plumwick::Tools
