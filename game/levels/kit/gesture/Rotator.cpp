#include "game/levels/kit/gesture/Rotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "game/levels/kit/gesture/GestureMath.h"

namespace Plumwick::Tools {

Rotator::Rotator(const Rotator& other)
    : ToolBase(other),
      clampAngle(other.clampAngle),
      minAngle(other.minAngle),
      maxAngle(other.maxAngle),
      reverseRotationAxis(other.reverseRotationAxis) {}

void Rotator::SetUpCollider() {
    EnsureTriggerCollider();
}

glm::vec3 Rotator::Axis() const {
    return reverseRotationAxis ? glm::vec3(0.0f, 0.0f, -1.0f) : glm::vec3(0.0f, 0.0f, 1.0f);
}

// Read about the same axis the tool turns about: a reversed rotator that read the plain z angle
// would take its own -30 degrees for 330 and jump on the next press.
float Rotator::ReadAngle() const {
    const float z = GetTransform().LocalEulerAngles().z;
    return Gesture::WrapTo360(reverseRotationAxis ? -z : z);
}

void Rotator::SetRotation(float degrees) {
    GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), Axis()));
}

glm::vec2 Rotator::PointerOffset() const {
    const glm::vec3 position = GetTransform().Position();
    return GetMousePosition() - glm::vec2(position.x, position.y);
}

void Rotator::RotateToMinAngle() {
    SetRotation(minAngle);
}

void Rotator::RotateToMaxAngle() {
    SetRotation(maxAngle);
}

void Rotator::Start() {
    _angle = ReadAngle();
}

void Rotator::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive) {
        return;
    }
    _dragStartVector = PointerOffset();
    // Read again: a rotation a level set between presses is taken over.
    _angle = ReadAngle();
    onPress.Invoke();
}

void Rotator::OnDrag(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive || IsMouseOverUI()) {
        return;
    }
    const glm::vec2 offset = PointerOffset();
    _angle += Gesture::SignedAngle(_dragStartVector, offset);
    if (clampAngle) {
        if (minAngle < 0.0f) {
            _angle = Gesture::WrapTo180(_angle);
        }
        if (_angle < minAngle) {
            _angle = minAngle;
        } else if (_angle > maxAngle) {
            _angle = maxAngle;
        }
    }
    SetRotation(_angle);
    _dragStartVector = offset;
    Engine::Log::Info(GetSceneObject().Name() + " : " + Gesture::FloatText(_angle));
    onRotate.Invoke(_angle);
}

void Rotator::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
    if (isActive) {
        onRelease.Invoke();
    }
}

}  // namespace Plumwick::Tools
