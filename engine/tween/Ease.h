#pragma once

namespace Engine {

// The easing curves of the tweening package: Robert Penner's formulas (in, out and in-out of each
// family), the flash ease and a designer-drawn curve. A designer-set value, so the order is fixed.
enum class Ease {
    Unset,  // the package default, DEFAULT_EASE
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // Reaches the end value in N flashes (N = the overshoot parameter, 1 by default), the earlier
    // flashes damped by the period parameter (0 none, 1 most).
    Flash,
    // Set through SetEase(AnimationCurve); the curve is read over its own time span.
    Custom,
};

// The ease of a tween that sets none. Sequences default to Linear instead, so that their own ease
// does not bend the timing of the tweens inside them.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

}  // namespace Engine
