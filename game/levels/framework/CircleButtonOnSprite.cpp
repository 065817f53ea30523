/*
 * Gives a toucher a pressed look: Awake fixes the rest scale, Start connects the toucher's four
 * events to the virtual handlers, and press, release and exit hand that scale to PressedLook. A
 * click only raises onClick; without a toucher nothing is connected.
 */
#include "game/levels/framework/CircleButtonOnSprite.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/UI/PressedLook.h"

namespace Plumwick::Tools {

void CircleButtonOnSprite::Awake() {
    if (!scalingTransform) {
        scalingTransform = &GetTransform();
    }
    // Press and release both work from this stored scale, not the current one, so quick repeated
    // presses do not add up: at factor 0.95 a rest scale of 2 gives 1.9 each time, not 1.805 on
    // the second press.
    originalScale = scalingTransform->LocalScale();
}

void CircleButtonOnSprite::Start() {
    if (Toucher* target = toucher.Get()) {
        Listen(target->onPress, &CircleButtonOnSprite::ToucherOnPressed);
        Listen(target->onRelease, &CircleButtonOnSprite::ToucherOnReleased);
        Listen(target->onExit, &CircleButtonOnSprite::ToucherOnExited);
        Listen(target->onClick, &CircleButtonOnSprite::ToucherOnClicked);
    }
}

void CircleButtonOnSprite::AnimateCircleEffects() {
    for (const auto& effect : clickEffects) {
        if (AnimationTrigger* trigger = effect.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

void CircleButtonOnSprite::ToucherOnPressed() {
    PressedLook::Press(scalingTransform.Get(), originalScale, scaleFactor, animationDuration, easeType,
                       clickEffects);
}

void CircleButtonOnSprite::ToucherOnReleased() {
    PressedLook::Release(scalingTransform.Get(), originalScale, animationDuration, easeType, clickEffects,
                         true);
}

void CircleButtonOnSprite::ToucherOnExited() {
    PressedLook::Release(scalingTransform.Get(), originalScale, animationDuration, easeType, clickEffects,
                         true);
}

void CircleButtonOnSprite::ToucherOnClicked() {
    onClick.Invoke();
}

}  // namespace Plumwick::Tools
