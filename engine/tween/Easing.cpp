#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

#include "engine/math/AnimationCurve.h"

namespace Engine {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double HALF_PI = PI / 2.0;
constexpr double TWO_PI = PI * 2.0;

double OutBounce(double t) {
    if (t < 1.0 / 2.75) {
        return 7.5625 * t * t;
    }
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

// Penner's phase shift: an amplitude below 1 is raised to 1 with a quarter-period shift.
double ElasticShift(double& amplitude, double period) {
    if (amplitude < 1.0) {
        amplitude = 1.0;
        return period / 4.0;
    }
    return period / TWO_PI * std::asin(1.0 / amplitude);
}

double InElastic(double t, double amplitude, double period) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    const double s = ElasticShift(amplitude, period);
    t -= 1.0;
    return -(amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * TWO_PI / period));
}

double OutElastic(double t, double amplitude, double period) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    const double s = ElasticShift(amplitude, period);
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * TWO_PI / period) + 1.0;
}

double InOutElastic(double t, double amplitude, double period) {
    if (t == 0.0 || t == 1.0) {
        return t;
    }
    const double s = ElasticShift(amplitude, period);
    t = t * 2.0 - 1.0;
    if (t < 0.0) {
        return -0.5 * amplitude * std::pow(2.0, 10.0 * t) * std::sin((t - s) * TWO_PI / period);
    }
    return amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - s) * TWO_PI / period) * 0.5 + 1.0;
}

// N rises to the end value with falls back to the start between them, over 2N - 1 equal parts;
// the peak of rise k (1-based) is 1 - damping * (N - k) / N, so the last rise always ends at 1.
double Flash(double t, double count, double damping) {
    const int flashes = std::max(1, static_cast<int>(std::lround(count)));
    damping = std::clamp(damping, 0.0, 1.0);
    const int parts = 2 * flashes - 1;
    if (t <= 0.0) {
        return 0.0;
    }
    if (t >= 1.0) {
        return 1.0;
    }
    const double scaled = t * parts;
    const int part = std::min(parts - 1, static_cast<int>(scaled));
    const double local = scaled - part;
    const int flash = part / 2 + 1;
    const double peak = 1.0 - damping * (flashes - flash) / flashes;
    // Even parts rise to this flash's peak; odd parts fall from it back to 0.
    return part % 2 == 0 ? local * peak : (1.0 - local) * peak;
}

double Penner(Ease ease, double t, double overshoot, double period) {
    switch (ease) {
        case Ease::Unset:
            return Penner(DEFAULT_EASE, t, overshoot, period);
        case Ease::Linear:
        case Ease::Custom:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5 * (std::cos(PI * t) - 1.0);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0);
        case Ease::InOutQuad:
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * t * t;
            }
            t -= 1.0;
            return -0.5 * (t * (t - 2.0) - 1.0);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0;
            return t * t * t + 1.0;
        case Ease::InOutCubic:
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * t * t * t;
            }
            t -= 2.0;
            return 0.5 * (t * t * t + 2.0);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0;
            return -(t * t * t * t - 1.0);
        case Ease::InOutQuart:
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * t * t * t * t;
            }
            t -= 2.0;
            return -0.5 * (t * t * t * t - 2.0);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0;
            return t * t * t * t * t + 1.0;
        case Ease::InOutQuint:
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * t * t * t * t * t;
            }
            t -= 2.0;
            return 0.5 * (t * t * t * t * t + 2.0);
        case Ease::InExpo:
            return t == 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Ease::OutExpo:
            return t == 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t == 0.0 || t == 1.0) {
                return t;
            }
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * std::pow(2.0, 10.0 * (t - 1.0));
            }
            return 0.5 * (2.0 - std::pow(2.0, -10.0 * (t - 1.0)));
        case Ease::InCirc:
            return -(std::sqrt(1.0 - t * t) - 1.0);
        case Ease::OutCirc:
            t -= 1.0;
            return std::sqrt(1.0 - t * t);
        case Ease::InOutCirc:
            t *= 2.0;
            if (t < 1.0) {
                return -0.5 * (std::sqrt(1.0 - t * t) - 1.0);
            }
            t -= 2.0;
            return 0.5 * (std::sqrt(1.0 - t * t) + 1.0);
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic:
            return InOutElastic(t, overshoot, period);
        case Ease::InBack:
            return t * t * ((overshoot + 1.0) * t - overshoot);
        case Ease::OutBack:
            t -= 1.0;
            return t * t * ((overshoot + 1.0) * t + overshoot) + 1.0;
        case Ease::InOutBack: {
            const double s = overshoot * 1.525;
            t *= 2.0;
            if (t < 1.0) {
                return 0.5 * (t * t * ((s + 1.0) * t - s));
            }
            t -= 2.0;
            return 0.5 * (t * t * ((s + 1.0) * t + s) + 2.0);
        }
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5 ? InBounce(t * 2.0) * 0.5 : OutBounce(t * 2.0 - 1.0) * 0.5 + 0.5;
        case Ease::Flash:
            return Flash(t, overshoot, period);
    }
    return t;
}

}  // namespace

float Easing::DefaultOvershootOrAmplitude(Ease ease) {
    switch (ease) {
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic:
            return DEFAULT_ELASTIC_AMPLITUDE;
        case Ease::Flash:
            return DEFAULT_FLASH_COUNT;
        default:
            return DEFAULT_BACK_OVERSHOOT;
    }
}

float Easing::DefaultPeriod(Ease ease) {
    switch (ease) {
        case Ease::InElastic:
        case Ease::OutElastic:
            return DEFAULT_ELASTIC_PERIOD;
        case Ease::InOutElastic:
            return DEFAULT_ELASTIC_IN_OUT_PERIOD;
        default:
            return DEFAULT_FLASH_PERIOD;
    }
}

float Easing::Evaluate(Ease ease, float t) {
    const Ease resolved = ease == Ease::Unset ? DEFAULT_EASE : ease;
    return Evaluate(resolved, t, DefaultOvershootOrAmplitude(resolved), DefaultPeriod(resolved));
}

float Easing::Evaluate(Ease ease, float t, float overshootOrAmplitude, float period) {
    const Ease resolved = ease == Ease::Unset ? DEFAULT_EASE : ease;
    const bool elastic =
        resolved == Ease::InElastic || resolved == Ease::OutElastic || resolved == Ease::InOutElastic;
    // A period of 0 would divide by zero: it means the default, as in Penner's code.
    if (elastic && !(period > 0.0f)) {
        period = DefaultPeriod(resolved);
    }
    return static_cast<float>(Penner(resolved, t, overshootOrAmplitude, period));
}

float Easing::Evaluate(const AnimationCurve& curve, float t) {
    const auto& keys = curve.Keys();
    if (keys.empty()) {
        return t;
    }
    const float first = keys.front().time;
    const float last = keys.back().time;
    return curve.Evaluate(first + (last - first) * t);
}

}  // namespace Engine
