#pragma once

#include <vector>

#include "core/Animations/TweenAnimationParams.h"

namespace Plumwick::Levels::Kit {

// A tween of the own scale to `scale` on every axis, not relative to the scale it starts from: a
// piece growing from nothing or shrinking away, once, after `delay` seconds.
inline TweenAnimationParams ScaleTo(float scale, float seconds, Engine::Ease ease = Engine::Ease::OutQuad,
                                    float delay = 0.0f) {
    TweenAnimationParams grow;
    grow.AnimationTypo = AnimationType::Scale;
    grow.IsUniformScale = true;
    grow.IsRelative = false;
    grow.uniformValue = scale;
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
    return fade;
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

// A letter's drop onto `point`: a bounce to its position and, over the same time, a turn to its
// rotation (both world values, read when the drop starts).
inline std::vector<TweenAnimationParams> DropOnto(Engine::Transform& point, float seconds) {
    TweenAnimationParams fall;
    fall.AnimationTypo = AnimationType::Move;
    fall.EndValueIsTransform = true;
    fall.endValueTransform = &point;
    fall.IsRelative = false;
    fall.Duration = seconds;
    fall.EaseType = Engine::Ease::OutBounce;
    TweenAnimationParams turn = fall;
    turn.AnimationTypo = AnimationType::Rotate;
    turn.EaseType = Engine::Ease::OutQuad;
    return {fall, turn};
}

}  // namespace Plumwick::Levels::Kit
