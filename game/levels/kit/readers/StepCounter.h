#pragma once

#include <glm/glm.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

// Counts steps: from the device's own step counter while it reports one (each increase of its count
// since the component started is credited at once, a burst as one event), otherwise from the linear
// acceleration, where a step is a stretch of `walkingTime` in which the acceleration stays between
// the two thresholds. The acceleration rule rests while the step counter reports, so a phone with
// both never counts a step twice.
class StepCounter final : public Engine::Component {
public:
    enum class StepInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    StepInputMode inputMode = StepInputMode::Auto;
    // Per second; how fast the accelerometer's gravity estimate follows the raw reading.
    float accelerometerGravitySmoothing = 8.0f;
    // Carries the new count; once per frame in which the count grew.
    Engine::Event<int> OnStep;
    float minStepInterval = 0.33f;
    float walkingTime = 0.4f;
    // In g. The defaults count nothing (minimum above maximum); each scene sets its own.
    float minimumThreshold = 0.4f;
    float maximumThreshold = 0.08f;

    int Steps() const { return _steps; }
    StepInputMode ResolvedMode() const { return _resolvedMode; }
    bool IsWalking() const { return _walking; }
    float LinearAccelerationLength() const { return _linearAccelerationLength; }

    void ResetCounter() { _steps = 0; }
    void IncrementStep() { ++_steps; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    glm::vec3 LinearAcceleration();
    // Credits the device's step-count increase; false when the device reports no count.
    bool FollowPedometer();
    void DetectFromAcceleration();
    Engine::Routine LookAgainAfter(float seconds);

    StepInputMode _resolvedMode = StepInputMode::Accelerometer;
    int _steps = 0;
    glm::vec3 _linearAcceleration{0.0f};
    float _linearAccelerationLength = 0.0f;
    bool _walking = false;
    double _walkingStart = 0.0;
    double _walkingEnd = 0.0;
    bool _canLookForNewStep = true;
    glm::vec3 _gravityEstimate{0.0f};
    bool _hasGravityEstimate = false;
    Engine::RoutineHandle _pause;
    // The device's count already credited (0 when it reported none at the start).
    int _pedometerSeen = 0;
};
