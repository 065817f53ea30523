/*
 * Turns the distance between two touches into a uniform x and y scale. Pointer events on the
 * object only open and close the press; Update reads the touches itself and scales relative to a
 * baseline of finger distance and object scale, taken when a finger begins.
 */
#include "game/levels/kit/gesture/Pincher.h"

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"

namespace Plumwick::Tools {

void Pincher::SetUpCollider() {
    EnsureTriggerCollider();
    MakeBodyKinematic();
}

void Pincher::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    _isPressing = true;
    onPressed.Invoke();
}

void Pincher::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
    _isPressing = false;
    onReleased.Invoke();
}

void Pincher::TakeBaseline(float fingersDistance) {
    _initialFingersDistance = fingersDistance;
    _initialScale = GetTransform().LocalScale();
}

void Pincher::Update() {
    if (!isActive || !_isPressing || IsMouseOverUI() || Engine::Input::TouchCount() != 2) {
        return;
    }
    const Engine::Touch first = Engine::Input::GetTouch(0);
    const Engine::Touch second = Engine::Input::GetTouch(1);
    const float distance = glm::distance(first.position, second.position);
    Engine::Transform& transform = GetTransform();
    if (first.phase == Engine::TouchPhase::Began || second.phase == Engine::TouchPhase::Began) {
        TakeBaseline(distance);
    } else if (first.phase == Engine::TouchPhase::Moved || second.phase == Engine::TouchPhase::Moved) {
        if (_initialFingersDistance <= 0.0f) {
            // No ratio can be taken from fingers that began on one point (or a begin frame that was
            // skipped): start from here instead of scaling by an infinite or undefined ratio.
            TakeBaseline(distance);
        } else {
            // Measured from the baseline, not from the last frame, so clamping loses nothing:
            // fingers going from 200 to 300 pixels give 1.5, and a starting scale of 0.8 becomes
            // 1.2.
            const float ratio = distance / _initialFingersDistance;
            transform.SetLocalScale({Engine::Mathf::Clamp(_initialScale.x * ratio, scaleMin, scaleMax),
                                     Engine::Mathf::Clamp(_initialScale.y * ratio, scaleMin, scaleMax),
                                     1.0f});
        }
    }
    // Raised even when the fingers rest. It needs scaleMax to differ from scaleMin; a scale of 1.0
    // between 0.5 and 1.5 reports 0.5.
    onPinch.Invoke((transform.LocalScale().x - scaleMin) / (scaleMax - scaleMin));
}

}  // namespace Plumwick::Tools
