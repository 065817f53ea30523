#pragma once

#include <vector>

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

// A ripple: the object (a ring that rests see-through) grows by `grow` on x and y while it fades in
// from `fromAlpha` back to its own alpha, over `seconds`.
inline std::vector<TweenAnimationParams> Ripple(float grow, float seconds, float fromAlpha) {
    TweenAnimationParams spread;
    spread.AnimationTypo = AnimationType::Scale;
    spread.endValueV3 = {grow, grow, 0.0f};
    spread.Duration = seconds;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.fadeValue = fromAlpha;
    fade.IsFrom = true;
    fade.IsRelative = false;
    fade.Duration = seconds;
    return {spread, fade};
}

}  // namespace Plumwick::Levels::Kit
