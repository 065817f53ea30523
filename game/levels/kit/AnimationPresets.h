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

// A linear fade of the own alpha to nothing over `seconds`: the out animation of trails and traces.
inline TweenAnimationParams FadeOut(float seconds) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    fade.Duration = seconds;
    fade.EaseType = Engine::Ease::Linear;
    return fade;
}

}  // namespace Plumwick::Levels::Kit
