#pragma once

#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

// A swell of the own scale by `amount` on x and y (added to the scale) and back, `loops` halves in
// all (-1: for ever): the bump, pulse and press of the level scenes.
inline TweenAnimationParams ScaleYoyo(float amount, float seconds, int loops = 2,
                                      Engine::Ease ease = Engine::Ease::OutQuad) {
    TweenAnimationParams swell;
    swell.AnimationTypo = AnimationType::Scale;
    swell.endValueV3 = {amount, amount, 0.0f};
    swell.Duration = seconds;
    swell.loops = loops;
    swell.loopType = Engine::LoopType::Yoyo;
    swell.EaseType = ease;
    return swell;
}

// A scale to `uniform` on every axis (not added to the scale): what grows from nothing, or shrinks
// to it, plays once.
inline TweenAnimationParams ScaleTo(float uniform, float seconds, Engine::Ease ease = Engine::Ease::OutBack) {
    TweenAnimationParams scale;
    scale.AnimationTypo = AnimationType::Scale;
    scale.IsUniformScale = true;
    scale.IsRelative = false;
    scale.uniformValue = uniform;
    scale.Duration = seconds;
    scale.EaseType = ease;
    return scale;
}

}  // namespace Plumwick::Levels::Kit
