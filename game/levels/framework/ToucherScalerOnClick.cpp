#include "game/levels/framework/ToucherScalerOnClick.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/PressedLook.h"

void ToucherScalerOnClick::Awake() {
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    originalScale = scalingTransform->LocalScale();
    toucher = GetSceneObject().GetComponent<Plumwick::Tools::Toucher>();
}

void ToucherScalerOnClick::Start() {
    if (Plumwick::Tools::Toucher* target = toucher.Get()) {
        target->onPress.Subscribe(*this, &ToucherScalerOnClick::ToucherOnPressed);
        target->onRelease.Subscribe(*this, &ToucherScalerOnClick::ToucherOnReleased);
        target->onExit.Subscribe(*this, &ToucherScalerOnClick::ToucherOnExited);
        target->onClick.Subscribe(*this, &ToucherScalerOnClick::ToucherOnClicked);
    }
}

void ToucherScalerOnClick::OnDestroy() {
    if (Plumwick::Tools::Toucher* target = toucher.Get()) {
        target->onPress.Unsubscribe(*this, &ToucherScalerOnClick::ToucherOnPressed);
        target->onRelease.Unsubscribe(*this, &ToucherScalerOnClick::ToucherOnReleased);
        target->onExit.Unsubscribe(*this, &ToucherScalerOnClick::ToucherOnExited);
        target->onClick.Unsubscribe(*this, &ToucherScalerOnClick::ToucherOnClicked);
    }
}

// The release and the click each come from the toucher; the look only needs the release.
void ToucherScalerOnClick::ToucherOnClicked() {}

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
