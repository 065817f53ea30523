/*
 * Gives a touchable object a pressed look by animating the scale of a transform. Awake records the
 * resting scale and finds the toucher, and Start connects its press and release events to the two
 * handlers.
 */
#include "game/levels/framework/MultiToucherScalerOnClick.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/PressedLook.h"

void MultiToucherScalerOnClick::Awake() {
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    // Both handlers pass on this recorded scale, not the current one, so a press in mid-animation
    // does not take a partial scale as its base.
    _originalScale = scalingTransform->LocalScale();
    _toucher = GetSceneObject().GetComponent<Plumwick::Tools::ToucherMultiTouch>();
}

void MultiToucherScalerOnClick::Start() {
    if (Plumwick::Tools::ToucherMultiTouch* target = _toucher.Get()) {
        Listen(target->onPress, &MultiToucherScalerOnClick::ToucherOnPressed);
        Listen(target->onRelease, &MultiToucherScalerOnClick::ToucherOnReleased);
    }
}

void MultiToucherScalerOnClick::ToucherOnReleased() {
    PressedLook::Release(scalingTransform.Get(), _originalScale, animationDuration, easeType,
                         PressedLook::Effects(useClickEffect, clickEffects), true);
}

void MultiToucherScalerOnClick::ToucherOnPressed() {
    PressedLook::Press(scalingTransform.Get(), _originalScale, scaleFactor, animationDuration, easeType,
                       PressedLook::Effects(useClickEffect, clickEffects));
}
