/*
 * Each Update eases the object's rotation toward the angle gravity asks for, then derives the
 * upside-down status from the rotation it has reached. The status therefore follows the visible
 * turn, not the raw sensor. ChangeStatus raises the event only when the value changes.
 */
#include "game/levels/kit/readers/GravityDirectionSetter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Plumwick::Tools {
namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which would fall outside [0, 360).
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The turn about z of a rotation, in [0, 360): where it takes the x axis.
float AngleAboutZ(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    return WrapDegrees(glm::degrees(std::atan2(x.y, x.x)));
}

}  // namespace

// Gravity (0, -1) has angle -90 and gives 0, upright; gravity (1, 0) gives 90.
float GravityDirectionSetter::TargetAngle(const glm::vec3& gravity) {
    return glm::degrees(std::atan2(gravity.y, gravity.x)) + 90.0f;
}

// Takes the shortest signed distance to 180: 190 wraps to 350, read as -10, which is within 15.
bool GravityDirectionSetter::IsUpsideDownAngle(float zDegrees) const {
    const float a = WrapDegrees(180.0f - WrapDegrees(zDegrees));
    const float d = a > 180.0f ? a - 360.0f : a;
    return std::abs(d) < upsideDownTolerance;
}

void GravityDirectionSetter::Awake() {
    _resolvedMode = GravityInputMode::Accelerometer;
    // Every mode but Accelerometer tries the gyroscope, and the accelerometer stays chosen if it
    // is unsupported or fails to enable.
    if (inputMode != GravityInputMode::Accelerometer && Engine::Gyroscope::IsSupported() &&
        Engine::Gyroscope::Enable()) {
        _resolvedMode = GravityInputMode::Gyroscope;
    }
}

void GravityDirectionSetter::Update() {
    const std::optional<glm::vec3> gravity = Gravity();
    // Gravity of length 0.1 or less gives no usable direction, so rotation and status stay.
    if (!gravity || glm::dot(*gravity, *gravity) <= 0.01f) {
        return;
    }
    Engine::Transform& transform = GetTransform();
    const glm::quat target = glm::angleAxis(glm::radians(TargetAngle(*gravity)), glm::vec3(0.0f, 0.0f, 1.0f));
    // The clamp stops long frames from overshooting: at smoothness 5, any frame of 0.2 s or more
    // lands on the target.
    const float t = std::clamp(Engine::Time::DeltaTime() * rotationSmoothness, 0.0f, 1.0f);
    transform.SetRotation(glm::slerp(transform.Rotation(), target, t));
    ChangeStatus(IsUpsideDownAngle(AngleAboutZ(transform.Rotation())));
}

std::optional<glm::vec3> GravityDirectionSetter::Gravity() const {
    if (_resolvedMode == GravityInputMode::Gyroscope && Engine::Gyroscope::IsEnabled()) {
        return Engine::Gyroscope::Gravity();
    }
    return Engine::Accelerometer::Reading();
}

void GravityDirectionSetter::ChangeStatus(bool upsideDown) {
    if (upsideDown == _isUpsideDown) {
        return;
    }
    _isUpsideDown = upsideDown;
    OnUpsideDownStatusChanged.Invoke(upsideDown);
}

}  // namespace Plumwick::Tools
