/*
 * Kills the group's tweens, sets the starting alpha at once and fades after the delay; with the
 * defaults it is done after 0.8 seconds, as GetAnimLength reports.
 */
#include "core/Animations/CanvasGroupAnimationFadeOutTrigger.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

void CanvasGroupAnimationFadeOutTrigger::AnimationOut(std::function<void()> /*onEnd*/) {
    Engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        return;
    }
    Engine::Tweens::Kill(*group);
    group->SetAlpha(startValue);
    Engine::UiTweens::Fade(*group, finalValue, fadeDuration).SetDelay(delayDuration).SetEase(easeType);
}
