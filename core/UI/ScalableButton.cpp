#include "core/UI/ScalableButton.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/ButtonClickSoundHook.h"
#include "engine/tween/TransformTweens.h"

void ScalableButton::Awake() {
    Engine::Button::Awake();
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    _originalScale = scalingTransform->LocalScale();
}

void ScalableButton::OnPointerDown(const Engine::PointerEventData& pointer) {
    Engine::Button::OnPointerDown(pointer);
    Press();
}

void ScalableButton::OnPointerUp(const Engine::PointerEventData& pointer) {
    Engine::Button::OnPointerUp(pointer);
    Release();
    ButtonClickSoundHook::Raise();
}

void ScalableButton::OnPointerExit(const Engine::PointerEventData& pointer) {
    Engine::Button::OnPointerExit(pointer);
    Release();
}

void ScalableButton::Press() {
    if (Engine::Transform* target = scalingTransform.Get()) {
        // Unscaled, so the look works while the game's time scale is 0.
        Engine::TransformTweens::Scale(*target, _originalScale * scaleFactor, animationDuration)
            .SetUpdate(true)
            .SetEase(easeType);
    }
    if (useClickEffect) {
        for (const auto& effect : clickEffects) {
            if (AnimationTrigger* trigger = effect.Get()) {
                trigger->TriggerAnimation();
            }
        }
    }
}

void ScalableButton::Release() {
    if (Engine::Transform* target = scalingTransform.Get()) {
        Engine::TransformTweens::Scale(*target, _originalScale, animationDuration)
            .SetUpdate(true)
            .SetEase(easeType);
    }
    if (useClickEffect) {
        for (const auto& effect : clickEffects) {
            if (AnimationTrigger* trigger = effect.Get()) {
                trigger->StopAnimationSmoothly();
            }
        }
    }
}
