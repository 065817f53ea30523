/*
 * Lets the base button handle each pointer event first, then passes the scaling and click effects
 * to PressedLook.
 */
#include "core/UI/ScalableButton.h"

#include "core/UI/ButtonClickSoundHook.h"
#include "core/UI/PressedLook.h"

void ScalableButton::Awake() {
    Engine::Button::Awake();
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    // Press and Release both work from this scale, so it is read before a press can change it.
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
    // Restores the look without the click sound; a later pointer up runs Release again towards the
    // same scale.
    Release();
}

void ScalableButton::Press() {
    PressedLook::Press(scalingTransform.Get(), _originalScale, scaleFactor, animationDuration, easeType,
                       PressedLook::Effects(useClickEffect, clickEffects));
}

void ScalableButton::Release() {
    PressedLook::Release(scalingTransform.Get(), _originalScale, animationDuration, easeType,
                         PressedLook::Effects(useClickEffect, clickEffects), true);
}
