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

// An absolute fade of the own alpha to `alpha` and back, `loops` halves in all: a flash of something
// hidden, or (one half) a fade out.
inline TweenAnimationParams FadeYoyo(float alpha, float seconds, int loops = 2) {
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.fadeValue = alpha;
    fade.Duration = seconds;
    fade.loops = loops;
    fade.loopType = Engine::LoopType::Yoyo;
    fade.EaseType = Engine::Ease::Linear;
    return fade;
}

}  // namespace Plumwick::Levels::Kit
