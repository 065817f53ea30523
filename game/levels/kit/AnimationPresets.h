#pragma once

#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

// A tween of the own scale to `scale` on x and y (z to 1), not relative to the scale it starts
// from: a piece growing from nothing or shrinking away.
inline TweenAnimationParams ScaleTo(float scale, float seconds, float delay = 0.0f,
                                    Engine::Ease ease = Engine::Ease::OutQuad) {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsRelative = false;
    grow.endValueV3 = {scale, scale, 1.0f};
    grow.Duration = seconds;
    grow.Delay = delay;
    grow.EaseType = ease;
    return grow;
}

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

<<<<<<< HEAD
// A side-to-side shake: `distance` along x and back, `loops` halves of `seconds` each, linear.
inline TweenAnimationParams Shake(float distance, float seconds, int loops) {
    TweenAnimationParams shake;
    shake.AnimationTypo = AnimationType::LocalMove;
    shake.endValueV3 = {distance, 0.0f, 0.0f};
    shake.Duration = seconds;
    shake.loops = loops;
    shake.loopType = Engine::LoopType::Yoyo;
    shake.EaseType = Engine::Ease::Linear;
    return shake;
=======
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
>>>>>>> wt-lv36
}

}  // namespace Plumwick::Levels::Kit
