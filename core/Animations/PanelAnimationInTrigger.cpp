/*
 * Plays the inherited tween as the panel's in-animation, with an empty completion callback.
 */
#include "core/Animations/PanelAnimationInTrigger.h"

void PanelAnimationInTrigger::AnimationIn() {
    TriggerAnimation(std::function<void()>{});
}

float PanelAnimationInTrigger::GetAnimLength() const {
    return animationParams.Delay + animationParams.Duration;
}
