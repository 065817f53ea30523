#pragma once

#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

// A uniform scale pulse: grows by `amount` over `seconds` and back, `loops` halves in all.
TweenAnimationParams Pulse(float amount, float seconds, int loops = 2);
// A side-to-side shake: `distance` along x and back, `loops` halves of `seconds` each, linear.
TweenAnimationParams Shake(float distance, float seconds, int loops);

}  // namespace Plumwick::Levels::Kit
