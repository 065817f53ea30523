/*
 * Fills in the settings of two there-and-back tweens and returns them by value; nothing is played
 * here.
 */
#include "game/levels/kit/AnimationParams.h"

namespace Plumwick::Levels::Kit {

TweenAnimationParams Pulse(float amount, float seconds, int loops) {
    TweenAnimationParams pulse;
    pulse.AnimationTypo = AnimationType::Scale;
    pulse.endValueV3 = {amount, amount, 0.0f};
    pulse.Duration = seconds;
    // Yoyo plays every second loop backwards: 2 loops of 0.2 seconds take 0.4 and end at the
    // start, while an odd count ends at the far value.
    pulse.loops = loops;
    pulse.loopType = Engine::LoopType::Yoyo;
    return pulse;
}

TweenAnimationParams Shake(float distance, float seconds, int loops) {
    TweenAnimationParams shake;
    shake.AnimationTypo = AnimationType::LocalMove;
    shake.endValueV3 = {distance, 0.0f, 0.0f};
    shake.Duration = seconds;
    shake.loops = loops;
    shake.loopType = Engine::LoopType::Yoyo;
    shake.EaseType = Engine::Ease::Linear;
    return shake;
}

}  // namespace Plumwick::Levels::Kit
