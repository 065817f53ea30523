#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

// Classifies how the device is held from smoothed gravity, with hysteresis and a hold time so
// that a wobble between two orientations reports nothing.
class DeviceOrientationDetector final : public Engine::Component {
public:
    enum class SensorInputMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    SensorInputMode inputMode = SensorInputMode::Auto;
    Engine::Event<DeviceOrientation> OnOrientationChanged;
    // Per second.
    float smoothStrength = 6.0f;
    float sideThreshold = 0.6f;
    float faceThreshold = 0.85f;
    float hysteresis = 0.08f;
    // Seconds of real time a new orientation must be proposed before it is reported.
    float minHoldTime = 0.2f;
    bool detectFaceUpDown = true;

    DeviceOrientation CurrentOrientation() const { return _current; }
    const glm::vec3& SmoothedGravity() const { return _smoothedGravity; }
    // Gyroscope or Accelerometer once created.
    SensorInputMode ResolvedMode() const { return _resolvedMode; }

    void ForceOrientation(DeviceOrientation orientation);
    // The orientation of a gravity vector, with hysteresis against the current orientation.
    DeviceOrientation Classify(const glm::vec3& gravity) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::optional<glm::vec3> RawGravity() const;
    void Seed(const glm::vec3& gravity);
    void Propose(DeviceOrientation orientation);

    SensorInputMode _resolvedMode = SensorInputMode::Accelerometer;
    DeviceOrientation _current = DeviceOrientation::Portrait;
    glm::vec3 _smoothedGravity{0.0f};
    // False until a first reading has seeded the smoothing.
    bool _seeded = false;
    DeviceOrientation _lastProposal = DeviceOrientation::Portrait;
    double _proposedAt = 0.0;
};
