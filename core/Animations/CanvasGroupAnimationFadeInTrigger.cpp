/*
 * Fades the canvas group from startValue to finalValue, killing the group's earlier tweens first
 * so that they cannot compete for its alpha.
 */
#include "core/Animations/CanvasGroupAnimationFadeInTrigger.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void CanvasGroupAnimationFadeInTrigger::AnimationIn() {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    Engine::Tweens::Kill(*group);
    // Set before the delay, so with the defaults the group stays at 0 for 0.4 seconds and then
    // fades in over 0.4.
    group->SetAlpha(startValue);
    Engine::UiTweens::Fade(*group, finalValue, fadeDuration).SetDelay(delayDuration).SetEase(easeType);
}
