/*
 * Checks curve values at chosen times, by default and for an ease.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"

namespace {

TEST(AnimationCurve, DefaultIsTheStraightLineFromZeroToOneClampedOutside) {
    const Engine::AnimationCurve curve;
    const std::pair<float, float> cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {2, 1}};
    for (auto [t, expected] : cases) {
        EXPECT_NEAR(curve.Evaluate(t), expected, 1e-6f) << t;
    }
}

TEST(AnimationCurve, EaseInOutIsFlatAtBothEndsAndSymmetric) {
    const auto curve = Engine::AnimationCurve::EaseInOut(0, 0, 2, 10);
    EXPECT_NEAR(curve.Evaluate(1), 5, 1e-5f);
    // The straight line rises 10 over 2, or 5 per unit, so it would be at 1 here.
    EXPECT_LT(curve.Evaluate(0.2f), 0.2f * 5);  // slower than linear at the start
    // Times equally far from the middle at 1 must add up to the full height.
    EXPECT_NEAR(curve.Evaluate(0.5f) + curve.Evaluate(1.5f), 10, 1e-5f);
}

}  // namespace
