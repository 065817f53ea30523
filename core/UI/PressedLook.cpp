/*
 * Scales a target down and starts its click effects on a press, then reverses both on release. It
 * keeps no state, so the caller must pass the same saved scale to both calls.
 */
#include "core/UI/PressedLook.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace {

void ScaleTo(Engine::Transform* target, const glm::vec3& scale, float duration, Engine::Ease ease) {
    if (target != nullptr) {
        Engine::TransformTweens::Scale(*target, scale, duration).SetUpdate(true).SetEase(ease);
    }
}

}  // namespace

void PressedLook::Press(Engine::Transform* target, const glm::vec3& savedScale, float scaleFactor,
                        float duration, Engine::Ease ease,
                        std::span<const Engine::Ref<AnimationTrigger>> clickEffects) {
    // Computed from the saved scale, not the current one, so quick repeated presses don't add up:
    // 1.0 x 0.95 gives 0.95 each time.
    ScaleTo(target, savedScale * scaleFactor, duration, ease);
    for (const auto& effect : clickEffects) {
        // Empty references in the list are skipped.
        if (AnimationTrigger* trigger = effect.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

void PressedLook::Release(Engine::Transform* target, const glm::vec3& savedScale, float duration,
                          Engine::Ease ease, std::span<const Engine::Ref<AnimationTrigger>> clickEffects,
                          bool stopSmoothly) {
    ScaleTo(target, savedScale, duration, ease);
    for (const auto& effect : clickEffects) {
        if (AnimationTrigger* trigger = effect.Get()) {
            trigger->StopAnimation(stopSmoothly);
        }
    }
}
