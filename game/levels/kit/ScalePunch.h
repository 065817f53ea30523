#pragma once

#include "core/Animations/AnimationType.h"
#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

// An animation entry that swells the object by `amount` (x and y) and back: a quick press or pop.
inline TweenAnimationParams ScalePunch(float amount, float seconds) {
    TweenAnimationParams punch;
    punch.AnimationTypo = AnimationType::Scale;
    punch.endValueV3 = {amount, amount, 0.0f};
    punch.Duration = seconds;
    punch.loops = 2;
    punch.loopType = Engine::LoopType::Yoyo;
    return punch;
}

}  // namespace Plumwick::Levels::Kit
