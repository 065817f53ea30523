/*
 * Drives the inherited tween from the enable and disable events, passing an empty completion
 * callback.
 */
#include "core/Animations/AutoTriggerAnimationWhenEnable.h"

void AutoTriggerAnimationWhenEnable::OnEnable() {
    TriggerAnimation(std::function<void()>{});
}

void AutoTriggerAnimationWhenEnable::OnDisable() {
    KillTweener();
}
