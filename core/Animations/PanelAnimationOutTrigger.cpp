/*
 * Plays the inherited tween as the panel's out-animation and passes the end callback on to it. The
 * kill must come first, as afterwards it would end the new tween too.
 */
#include "core/Animations/PanelAnimationOutTrigger.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void PanelAnimationOutTrigger::AnimationOut(std::function<void()> onEnd) {
    Engine::Tweens::Kill(GetTransform());
    TriggerAnimation(std::move(onEnd));
}

float PanelAnimationOutTrigger::GetAnimLength() const {
    return animationParams.Delay + animationParams.Duration;
}
