/*
 * Keeps one step count fed by two sources, chosen anew each frame. The device's step counter goes
 * first; when it gives no count, a timed rule on the linear acceleration takes over. That rule
 * waits for the acceleration to enter a band, requires it to stay there, then pauses before
 * looking again. Both sources raise the same event with the new total.
 */
#include "game/levels/kit/readers/StepCounter.h"

#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/Pedometer.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/GravityEstimate.h"
#include "game/levels/kit/readers/SensorInputMode.h"

namespace {
constexpr float START_DELAY = 0.2f;
}

void StepCounter::Awake() {
    // Resolving the mode also switches the gyroscope on when it is chosen.
    _resolvedMode = Plumwick::Tools::ResolveSensorInputMode(inputMode);
    _steps = 0;
}

void StepCounter::Start() {
    // Steps the device counted before the level are not the player's walk in it.
    _pedometerSeen = Engine::Pedometer::Steps().value_or(0);
    _canLookForNewStep = false;
    _pause = StartCoroutine(LookAgainAfter(START_DELAY));
}

void StepCounter::Update() {
    _linearAcceleration = LinearAcceleration();
    _linearAccelerationLength = glm::length(_linearAcceleration);
    if (!FollowPedometer()) {
        DetectFromAcceleration();
    }
}

bool StepCounter::FollowPedometer() {
    const std::optional<int> count = Engine::Pedometer::Steps();
    if (!count) {
        return false;
    }
    // Drops a half-finished stretch, so it cannot complete later if the device's count disappears.
    _walking = false;
    if (*count < _pedometerSeen) {
        // The device's count started again (a restart of its service): go on from there.
        _pedometerSeen = *count;
        return true;
    }
    if (*count > _pedometerSeen) {
        // With 120 already seen, a count of 123 adds 3 steps and raises one event. A count of 2
        // would add nothing and become the new base.
        _steps += *count - _pedometerSeen;
        _pedometerSeen = *count;
        OnStep.Invoke(_steps);
    }
    return true;
}

void StepCounter::DetectFromAcceleration() {
    if (!_canLookForNewStep) {
        return;
    }
    const float length = _linearAccelerationLength;
    const double now = Engine::Time::TimeSinceStart();
    const bool inBand = minimumThreshold < length && length < maximumThreshold;
    if (!_walking) {
        if (inBand) {
            _walking = true;
            _walkingStart = now;
            _walkingEnd = now + walkingTime;
        }
        return;
    }
    // Time is checked before the band, so a stretch that has lasted long enough counts even if
    // this frame's acceleration has left it. With the defaults, 0.4 s of walking and a 0.33 s
    // pause keep steps at least 0.73 s apart.
    if (now >= _walkingEnd) {
        _walking = false;
        ++_steps;
        OnStep.Invoke(_steps);
        _canLookForNewStep = false;
        _pause = StartCoroutine(LookAgainAfter(minStepInterval));
    } else if (length < minimumThreshold || length > maximumThreshold) {
        _walking = false;
    }
}

glm::vec3 StepCounter::LinearAcceleration() {
    // A gyroscope that is no longer enabled hands over to the accelerometer, whatever mode was
    // resolved.
    if (_resolvedMode == StepInputMode::Gyroscope && Engine::Gyroscope::IsEnabled()) {
        return Engine::Gyroscope::UserAcceleration().value_or(glm::vec3(0.0f));
    }
    const std::optional<glm::vec3> raw = Engine::Accelerometer::Reading();
    if (!raw) {
        return glm::vec3(0.0f);
    }
    return Plumwick::Tools::FollowGravity(_gravityEstimate, _hasGravityEstimate, *raw,
                                          accelerometerGravitySmoothing, Engine::Time::DeltaTime());
}

Engine::Routine StepCounter::LookAgainAfter(float seconds) {
    co_yield Engine::Wait::Seconds(seconds);
    _canLookForNewStep = true;
}
