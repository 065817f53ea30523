#pragma once

#include "engine/tween/Ease.h"

namespace Engine {

class AnimationCurve;

// Evaluates the eases on normalised time: t in [0, 1] gives the eased fraction (0 at t = 0 and 1
// at t = 1 for every ease except an even flash count; back and elastic overshoot on the way).
class Easing final {
public:
    // Penner's defaults: Back overshoot 1.70158; Elastic amplitude 1 with period 0.3 (0.45 for
    // in-out), the period being a fraction of the duration; Flash one flash, no damping.
    static constexpr float DEFAULT_BACK_OVERSHOOT = 1.70158f;
    static constexpr float DEFAULT_ELASTIC_AMPLITUDE = 1.0f;
    static constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;
    static constexpr float DEFAULT_ELASTIC_IN_OUT_PERIOD = 0.45f;
    static constexpr float DEFAULT_FLASH_COUNT = 1.0f;
    static constexpr float DEFAULT_FLASH_PERIOD = 0.0f;

    // Unset means DEFAULT_EASE; Custom without a curve is linear.
    static float Evaluate(Ease ease, float t);
    // overshootOrAmplitude: Back's overshoot, Elastic's amplitude, Flash's count. period: Elastic's
    // period, Flash's damping. Other eases ignore both.
    static float Evaluate(Ease ease, float t, float overshootOrAmplitude, float period);
    // A curve read from its first to its last key as t goes from 0 to 1.
    static float Evaluate(const AnimationCurve& curve, float t);

    static float DefaultOvershootOrAmplitude(Ease ease);
    static float DefaultPeriod(Ease ease);
};

}  // namespace Engine
