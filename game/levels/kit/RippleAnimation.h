#pragma once

#include <vector>

#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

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
