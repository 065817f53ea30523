#include "game/levels/framework/Toucher.h"

#include <glm/vec3.hpp>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Plumwick::Tools {

Toucher::Toucher(const Toucher& other)
    : ToolBase(other),
      bounceOnClick(other.bounceOnClick),
      bounceAmount(other.bounceAmount),
      bounceDuration(other.bounceDuration) {}

void Toucher::SetUpCollider() {
    EnsureTriggerCollider();
    MakeBodyKinematic();
}

void Toucher::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive || IsMouseOverUI()) {
        return;
    }
    _isPressing = true;
    onPress.Invoke();
}

// The engine sends the click before the release of the same press, so the click already ends the
// press and the release that follows finds nothing left to do.
void Toucher::OnPointerClick(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive || !_isPressing || IsMouseOverUI()) {
        return;
    }
    if (bounceOnClick) {
        Bounce();
    }
    _isPressing = false;
    onRelease.Invoke();
    onClick.Invoke();
}

void Toucher::OnPointerUp(const Engine::PointerEventData& /*pointer*/) {
    if (!isActive || !_isPressing) {
        return;
    }
    // A press released over a UI control still ends: otherwise IsPressing stays set with the finger
    // long gone, and whatever shrank on press never comes back.
    _isPressing = false;
    onRelease.Invoke();
}

void Toucher::OnPointerEnter(const Engine::PointerEventData& /*pointer*/) {
    if (isActive && !IsMouseOverUI()) {
        onEnter.Invoke();
    }
}

void Toucher::OnPointerExit(const Engine::PointerEventData& /*pointer*/) {
    if (isActive && !IsMouseOverUI()) {
        onExit.Invoke();
    }
}

void Toucher::Bounce() {
    // Completing the running bounce puts the scale back where it started, so bounces never add up.
    _bounceTween.Complete();
    Engine::Transform& transform = GetTransform();
    const glm::vec3 top = transform.LocalScale() + glm::vec3(bounceAmount.x, bounceAmount.y, 0.0f);
    _bounceTween =
        Engine::TransformTweens::Scale(transform, top, bounceDuration).SetLoops(2, Engine::LoopType::Yoyo);
}

}  // namespace Plumwick::Tools
