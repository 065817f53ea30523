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

// A ring or flash that swells to the own scale `size` while it fades: from full to the alpha it rests
// at (a sprite kept clear between plays), or, with `fromFull` off, from the alpha it has to clear.
inline std::vector<TweenAnimationParams> SwellAndFade(float size, float seconds, bool fromFull = true) {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsRelative = false;
    grow.endValueV3 = {size, size, 1.0f};
    grow.Duration = seconds;
    TweenAnimationParams fade;
    fade.AnimationTypo = AnimationType::Fade;
    fade.IsRelative = false;
    fade.IsFrom = fromFull;
    fade.fadeValue = fromFull ? 1.0f : 0.0f;
    fade.Duration = seconds;
    fade.EaseType = Engine::Ease::InQuad;
    return {grow, fade};
}

}  // namespace Plumwick::Levels::Kit
