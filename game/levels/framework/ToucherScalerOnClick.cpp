/*
 * Passes the events of the Toucher on the same object on to PressedLook. Awake records the resting
 * scale and finds the Toucher, then Start subscribes to it. Press and release both hand over the
 * recorded scale, not the current one, so a press during a running animation does not take a
 * half-shrunk size as its base.
 */
#include "game/levels/framework/ToucherScalerOnClick.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/PressedLook.h"

void ToucherScalerOnClick::Awake() {
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    // Read after the fallback above, so the pointer is set. Later changes to the resting scale are
    // not picked up.
    originalScale = scalingTransform->LocalScale();
    toucher = GetSceneObject().GetComponent<Plumwick::Tools::Toucher>();
}

void ToucherScalerOnClick::Start() {
    if (Plumwick::Tools::Toucher* target = toucher.Get()) {
        Listen(target->onPress, &ToucherScalerOnClick::ToucherOnPressed);
        Listen(target->onRelease, &ToucherScalerOnClick::ToucherOnReleased);
        Listen(target->onExit, &ToucherScalerOnClick::ToucherOnExited);
        Listen(target->onClick, &ToucherScalerOnClick::ToucherOnClicked);
    }
}

// The release and the click each come from the toucher; the look only needs the release.
void ToucherScalerOnClick::ToucherOnClicked() {}

// Leaving does not end the Toucher's press, so sliding off and then lifting calls Rest twice. An
// exit without any press gets here too.
void ToucherScalerOnClick::ToucherOnExited() {
    Rest();
}

void ToucherScalerOnClick::ToucherOnReleased() {
    Rest();
}

void ToucherScalerOnClick::ToucherOnPressed() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    PressedLook::Press(scalingTransform.Get(), originalScale, scaleFactor, animationDuration, easeType,
                       PressedLook::Effects(useClickEffect, clickEffects));
}

void ToucherScalerOnClick::Rest() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    PressedLook::Release(scalingTransform.Get(), originalScale, animationDuration, easeType,
                         PressedLook::Effects(useClickEffect, clickEffects), resetClickEffectSmoothly);
}
