/*
 * Reads gravity each frame, smooths it, classifies the result as a proposal and reports that
 * proposal once it has held for minHoldTime. The first reading, in Start or else in a later
 * Update, goes through Seed, which sets the smoothing and the orientation together. Awake must
 * come before any reading, because RawGravity picks its sensor by the resolved mode.
 */
#include "game/levels/kit/readers/DeviceOrientationDetector.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/SensorInputMode.h"

// Raises the event even if the orientation is already current. The sensor is not locked out: a
// different proposal that holds for minHoldTime replaces the forced one.
void DeviceOrientationDetector::ForceOrientation(DeviceOrientation orientation) {
    _current = orientation;
    OnOrientationChanged.Invoke(orientation);
    _lastProposal = orientation;
    _proposedAt = Engine::Time::RealtimeSinceStartupAsDouble();
}

// The threshold is raised for the whole group the current orientation belongs to. With the
// defaults, x = 0.65 is LandscapeRight when coming from FaceUp (0.6) but Unknown when coming from
// Portrait (0.68). Face tests come first, then y before x, so a diagonal that passes both side
// tests counts as a portrait one.
DeviceOrientation DeviceOrientationDetector::Classify(const glm::vec3& gravity) const {
    float side = sideThreshold;
    float face = faceThreshold;
    switch (_current) {
        case DeviceOrientation::Portrait:
        case DeviceOrientation::PortraitUpsideDown:
        case DeviceOrientation::LandscapeLeft:
        case DeviceOrientation::LandscapeRight:
            side += hysteresis;
            break;
        case DeviceOrientation::FaceUp:
        case DeviceOrientation::FaceDown:
            face += hysteresis;
            break;
        case DeviceOrientation::Unknown:
            break;
    }
    if (detectFaceUpDown) {
        if (gravity.z <= -face) {
            return DeviceOrientation::FaceUp;
        }
        if (gravity.z >= face) {
            return DeviceOrientation::FaceDown;
        }
    }
    if (gravity.y <= -side) {
        return DeviceOrientation::Portrait;
    }
    if (gravity.y >= side) {
        return DeviceOrientation::PortraitUpsideDown;
    }
    if (gravity.x >= side) {
        return DeviceOrientation::LandscapeRight;
    }
    if (gravity.x <= -side) {
        return DeviceOrientation::LandscapeLeft;
    }
    return DeviceOrientation::Unknown;
}

void DeviceOrientationDetector::Awake() {
    _resolvedMode = Plumwick::Tools::ResolveSensorInputMode(inputMode);
    if (_resolvedMode == SensorInputMode::Gyroscope) {
        Engine::Gyroscope::SetUpdateInterval(1.0f / 60.0f);
    }
}

void DeviceOrientationDetector::Start() {
    _lastProposal = _current;
    _proposedAt = Engine::Time::RealtimeSinceStartupAsDouble();
    if (const std::optional<glm::vec3> raw = RawGravity()) {
        Seed(*raw);
    }
}

void DeviceOrientationDetector::Update() {
    const std::optional<glm::vec3> raw = RawGravity();
    if (!raw) {
        // No reading: the device keeps the orientation it had.
        return;
    }
    if (!_seeded) {
        Seed(*raw);
        return;
    }
    // The exponential makes smoothing independent of frame rate: at strength 6, a 0.1 s frame
    // closes about 45% of the gap, as do two frames of 0.05 s.
    const float k =
        std::clamp(1.0f - std::exp(-smoothStrength * Engine::Time::UnscaledDeltaTime()), 0.0f, 1.0f);
    _smoothedGravity += (*raw - _smoothedGravity) * k;
    const DeviceOrientation proposal = Classify(_smoothedGravity);
    const double now = Engine::Time::RealtimeSinceStartupAsDouble();
    if (proposal != _lastProposal) {
        _lastProposal = proposal;
        _proposedAt = now;
    }
    // Unknown is never reported, so the last orientation stands in between. It still counts as a
    // proposal and restarts the hold: Portrait, Unknown, Portrait is timed from the second
    // Portrait.
    if (proposal != DeviceOrientation::Unknown && proposal != _current && now - _proposedAt >= minHoldTime) {
        _current = proposal;
        OnOrientationChanged.Invoke(proposal);
    }
}

// The gyroscope is checked at each call, so the accelerometer takes over whenever it is not
// enabled.
std::optional<glm::vec3> DeviceOrientationDetector::RawGravity() const {
    if (_resolvedMode == SensorInputMode::Gyroscope && Engine::Gyroscope::IsEnabled()) {
        return Engine::Gyroscope::Gravity();
    }
    return Engine::Accelerometer::Reading();
}

void DeviceOrientationDetector::Seed(const glm::vec3& gravity) {
    // The starting orientation is taken as it is, without an event.
    _smoothedGravity = gravity;
    _seeded = true;
    _current = Classify(gravity);
    _lastProposal = _current;
    _proposedAt = Engine::Time::RealtimeSinceStartupAsDouble();
}
