#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Plumwick::Tools {

// Turns its object about the screen's z axis so that it keeps "down" toward gravity, and reports
// when the object stands upside down.
class GravityDirectionSetter final : public Engine::Component {
public:
    enum class GravityInputMode { Gyroscope = 0, Accelerometer = 1, PlatformDefault = 2 };

    Engine::Event<bool> OnUpsideDownStatusChanged;
    GravityInputMode inputMode = GravityInputMode::Gyroscope;
    float rotationSmoothness = 5.0f;
    // Degrees either side of 180.
    float upsideDownTolerance = 15.0f;

    bool IsUpsideDown() const { return _isUpsideDown; }
    GravityInputMode ResolvedMode() const { return _resolvedMode; }
    // Flips the status as the sensor would.
    void ChangeRotation() { ChangeStatus(!_isUpsideDown); }

    // The object's turn about z (degrees, 0 upright) that a gravity vector asks for.
    static float TargetAngle(const glm::vec3& gravity);
    // Whether an angle about z in degrees lies within the tolerance of 180.
    bool IsUpsideDownAngle(float zDegrees) const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::optional<glm::vec3> Gravity() const;
    void ChangeStatus(bool upsideDown);

    GravityInputMode _resolvedMode = GravityInputMode::Accelerometer;
    bool _isUpsideDown = false;
};

}  // namespace Plumwick::Tools
