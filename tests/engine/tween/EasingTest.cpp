/*
 * Compares Easing::Evaluate with precomputed values for the named eases, then tests the inputs
 * that change a curve's shape. The table calls pass no extra arguments and so also pin the default
 * overshoot, amplitude and period. Later tests pass those two arguments explicitly, whose meaning
 * depends on the ease: overshoot for back, amplitude and period for elastic, flash count and
 * damping for flash. The last test covers the overload that takes an AnimationCurve.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace {

using Engine::Ease;
using Engine::Easing;

// Float spacing just below 1 is about 6e-8, so this leaves room for a few rounding steps while
// still catching a wrong constant.
constexpr float TOLERANCE = 1e-6f;
// These fractions are exact in binary, so the inputs add no rounding error. They also lie
// symmetrically around 0.5, which lets in and out rows be compared with each other.
constexpr std::array<float, 5> POINTS = {0.125f, 0.25f, 0.5f, 0.75f, 0.875f};

// expected[i] belongs to POINTS[i], so changing the points means recomputing each row.
struct EaseCase {
    Ease ease;
    std::array<double, 5> expected;  // at POINTS, from Penner's equations (b = 0, c = 1, d = 1)
};

// GoogleTest accepts only letters, digits and underscores in these names and needs them to be
// unique. The enum's number meets that as long as no ease has two rows, but a failure then shows a
// number, which must be looked up in Ease.
std::string EaseName(const ::testing::TestParamInfo<EaseCase>& info) {
    return "Ease" + std::to_string(static_cast<int>(info.param.ease));
}

class EasingTableTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EasingTableTest, MatchesPennersEquationsAtFixedPoints) {
    const EaseCase& c = GetParam();
    // The ends are checked apart from the table because some formulas miss them. The exponential
    // rise 2^(10(t - 1)) gives about 0.00098 at t = 0, far outside the tolerance, so 0 has to come
    // out as a special case.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, TOLERANCE);
    for (size_t i = 0; i < POINTS.size(); ++i) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, POINTS[i]), c.expected[i], TOLERANCE) << "t = " << POINTS[i];
    }
}

// Each out row mirrors its in row, as Out(t) = 1 - In(1 - t): InQuad gives 0.0625 at 0.25 and
// OutQuad gives 0.9375 at 0.75. InOutQuad at 0.25 is half of InQuad at 0.5, which is 0.125. The
// in-out rows for back and elastic do not follow that halving: InOutBack at 0.25 is -0.0997, while
// half of InBack at 0.5 is -0.0438. Back and elastic values outside 0 to 1 are expected.
INSTANTIATE_TEST_SUITE_P(
    Penner, EasingTableTest,
    ::testing::Values(
        EaseCase{Ease::Linear, {0.125000000, 0.250000000, 0.500000000, 0.750000000, 0.875000000}},
        EaseCase{Ease::InSine, {0.019214720, 0.076120467, 0.292893219, 0.617316568, 0.804909678}},
        EaseCase{Ease::OutSine, {0.195090322, 0.382683432, 0.707106781, 0.923879533, 0.980785280}},
        EaseCase{Ease::InOutSine, {0.038060234, 0.146446609, 0.500000000, 0.853553391, 0.961939766}},
        EaseCase{Ease::InQuad, {0.015625000, 0.062500000, 0.250000000, 0.562500000, 0.765625000}},
        EaseCase{Ease::OutQuad, {0.234375000, 0.437500000, 0.750000000, 0.937500000, 0.984375000}},
        EaseCase{Ease::InOutQuad, {0.031250000, 0.125000000, 0.500000000, 0.875000000, 0.968750000}},
        EaseCase{Ease::InCubic, {0.001953125, 0.015625000, 0.125000000, 0.421875000, 0.669921875}},
        EaseCase{Ease::OutCubic, {0.330078125, 0.578125000, 0.875000000, 0.984375000, 0.998046875}},
        EaseCase{Ease::InOutCubic, {0.007812500, 0.062500000, 0.500000000, 0.937500000, 0.992187500}},
        EaseCase{Ease::InQuart, {0.000244141, 0.003906250, 0.062500000, 0.316406250, 0.586181641}},
        EaseCase{Ease::OutQuart, {0.413818359, 0.683593750, 0.937500000, 0.996093750, 0.999755859}},
        EaseCase{Ease::InOutQuart, {0.001953125, 0.031250000, 0.500000000, 0.968750000, 0.998046875}},
        EaseCase{Ease::InQuint, {0.000030518, 0.000976562, 0.031250000, 0.237304688, 0.512908936}},
        EaseCase{Ease::OutQuint, {0.487091064, 0.762695312, 0.968750000, 0.999023438, 0.999969482}},
        EaseCase{Ease::InOutQuint, {0.000488281, 0.015625000, 0.500000000, 0.984375000, 0.999511719}},
        EaseCase{Ease::InExpo, {0.002322670, 0.005524272, 0.031250000, 0.176776695, 0.420448208}},
        EaseCase{Ease::OutExpo, {0.579551792, 0.823223305, 0.968750000, 0.994475728, 0.997677330}},
        EaseCase{Ease::InOutExpo, {0.002762136, 0.015625000, 0.500000000, 0.984375000, 0.997237864}},
        EaseCase{Ease::InCirc, {0.007843258, 0.031754163, 0.133974596, 0.338562172, 0.515877082}},
        EaseCase{Ease::OutCirc, {0.484122918, 0.661437828, 0.866025404, 0.968245837, 0.992156742}},
        EaseCase{Ease::InOutCirc, {0.015877082, 0.066987298, 0.500000000, 0.933012702, 0.984122918}},
        EaseCase{Ease::InElastic, {0.002011491, -0.005524272, -0.015625000, 0.088388348, -0.364118829}},
        EaseCase{Ease::OutElastic, {1.364118829, 0.911611652, 1.015625000, 1.005524272, 0.997988509}},
        EaseCase{Ease::InOutElastic, {-0.001381068, 0.011969444, 0.500000000, 0.988030556, 1.001381068}},
        EaseCase{Ease::InBack, {-0.021310664, -0.064136563, -0.087697500, 0.182590312, 0.507075352}},
        EaseCase{Ease::OutBack, {0.492924648, 0.817409688, 1.087697500, 1.064136563, 1.021310664}},
        EaseCase{Ease::InOutBack, {-0.053005691, -0.099681844, 0.500000000, 1.099681844, 1.053005691}},
        EaseCase{Ease::InBounce, {0.038085938, 0.027343750, 0.234375000, 0.527343750, 0.881835938}},
        EaseCase{Ease::OutBounce, {0.118164062, 0.472656250, 0.765625000, 0.972656250, 0.961914062}},
        EaseCase{Ease::InOutBounce, {0.013671875, 0.117187500, 0.500000000, 0.882812500, 0.986328125}}),
    EaseName);

TEST(Easing, UnsetIsTheDefaultOutQuad) {
    EXPECT_EQ(Engine::DEFAULT_EASE, Ease::OutQuad);
    // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75; an in ease would give 0.25.
    EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, 0.5f), 0.75f);
}

TEST(Easing, BackAndElasticTakeTheirParameters) {
    // The third argument is the overshoot s in 1 + (s + 1)u^3 + s*u^2 with u = t - 1. For s = 2.5
    // and u = -0.75 that is 1 - 1.4765625 + 1.40625 = 0.9296875.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.25f, 2.5f, 0.0f), 0.9296875, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 2.5f, 0.0f), 1.1875, TOLERANCE);
    // An amplitude of at least 1 shifts the phase by asin(1 / amplitude).
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 2.0f, 0.5f), 1.176776695, TOLERANCE);
    // Mirrors the OutElastic check above: 1 - 1.176776695 = -0.176776695. There the phase shift
    // turns the sine into sin(5π/6) = 0.5, and 2 * 2^-2.5 * 0.5 is the 0.1768 above the end value.
    EXPECT_NEAR(Easing::Evaluate(Ease::InElastic, 0.75f, 2.0f, 0.5f), -0.176776695, TOLERANCE);
    // A period of 0 would divide by zero; it falls back to the default.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutElastic, 0.25f, 1.0f, 0.0f), 0.911611652, TOLERANCE);
}

// No flash count is passed, so this pins the default as a single flash, which has a rise but no
// fall.
TEST(Easing, OneFlashIsAStraightRise) {
    for (const float t : POINTS) {
        EXPECT_NEAR(Easing::Evaluate(Ease::Flash, t), t, TOLERANCE);
    }
}

TEST(Easing, FlashesRiseAndFallBackBeforeReachingTheEnd) {
    // Three flashes over five equal parts: rise, fall, rise, fall, rise.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.2f, 3.0f, 0.0f), 1.0f, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.4f, 3.0f, 0.0f), 0.0f, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.6f, 3.0f, 0.0f), 1.0f, TOLERANCE);
    // Each part lasts 0.2, so 0.7 is halfway through the fourth part, a fall from 1 to 0.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.7f, 3.0f, 0.0f), 0.5f, TOLERANCE);
    // An odd number of parts ends on a rise, which leaves the tween at its end value.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f, 0.0f), 1.0f, TOLERANCE);
}

TEST(Easing, FlashDampingLowersTheEarlierFlashesOnly) {
    // Damping 0.75 with three flashes: peaks 0.5, 0.75, then the full end value.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.2f, 3.0f, 0.75f), 0.5f, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.6f, 3.0f, 0.75f), 0.75f, TOLERANCE);
    // Halfway up the last rise, whose peak is undamped, so the value is half of 1.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.9f, 3.0f, 0.75f), 0.5f, TOLERANCE);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 1.0f, 3.0f, 0.75f), 1.0f, TOLERANCE);
}

TEST(Easing, CustomCurveIsReadOverItsOwnTimeSpan) {
    // A straight line from (0, 0) to (2, 4): halfway through the tween is the curve at time 1.
    const auto curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    // Progress is scaled by the curve's length, 0.5 * 2 = 1, but the curve's values are not
    // scaled: the tween ends at 4, not 1.
    EXPECT_NEAR(Easing::Evaluate(curve, 0.5f), 2.0f, 1e-5f);
    EXPECT_NEAR(Easing::Evaluate(curve, 1.0f), 4.0f, 1e-5f);
}

}  // namespace
