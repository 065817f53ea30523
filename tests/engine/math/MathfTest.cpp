/*
 * Pins down the numeric contract of Engine::Mathf with GoogleTest: scalar comparison and rounding,
 * angles in degrees, interpolation, damping, quaternions, splines and HTML colours. Mathf is
 * called through static functions, so the tests share no state and can run in any order. Rounding
 * and DeltaAngle run from case tables, while the damping tests loop over simulated frames and feed
 * position and velocity back into the next call. Rotations are compared by the angle between them
 * or by the vector they produce, because different Euler triples can describe one rotation.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace {

using Engine::Color;
using Engine::Mathf;

// Absolute slack for results that carry float rounding. Near 355 degrees neighbouring floats are
// about 3e-5 apart, so this allows roughly three steps there.
constexpr float TOLERANCE = 1e-4f;

// The permitted gap grows with the operands. At 1 it lies between 5e-7 and 2e-6, at a million
// between 0.5 and 2, so one part in a million fits both.
TEST(Mathf, ApproximatelyScalesWithTheMagnitude) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0f + 2e-6f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_TRUE(Mathf::Approximately(-3.0f, -3.0f));
    // Near zero only the engine's tiny epsilon is allowed.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f));
    // This epsilon is the float spacing at 1, about 1.2e-7, and is already too large a gap next to
    // zero.
    EXPECT_FALSE(Mathf::Approximately(0.0f, std::numeric_limits<float>::epsilon()));
}

// The value is a double so that one case can feed both overloads of RoundToInt.
struct RoundCase {
    double value;
    int rounded;
};

class MathfRoundTest : public ::testing::TestWithParam<RoundCase> {};

// Runs each case through the double and the float overload, which have to agree.
TEST_P(MathfRoundTest, RoundsHalvesToEven) {
    EXPECT_EQ(Mathf::RoundToInt(GetParam().value), GetParam().rounded) << GetParam().value;
    // The halves in the table are exact in float too, so a tie is still a tie after the cast.
    EXPECT_EQ(Mathf::RoundToInt(static_cast<float>(GetParam().value)), GetParam().rounded)
        << GetParam().value;
}

// 2.5 giving 2 while 3.5 gives 4 tells half-to-even apart from rounding halves away from zero,
// which would give 3 and 4. The values of 1e12 lie outside int, where a bare cast is undefined, so
// the result has to saturate at the nearer limit.
INSTANTIATE_TEST_SUITE_P(Values, MathfRoundTest,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{0.5, 0},
                                           RoundCase{1.5, 2}, RoundCase{-0.5, 0}, RoundCase{-1.5, -2},
                                           RoundCase{-2.5, -2}, RoundCase{2.4, 2}, RoundCase{2.6, 3},
                                           RoundCase{-2.6, -3}, RoundCase{0.0, 0}, RoundCase{1e12, INT_MAX},
                                           RoundCase{-1e12, INT_MIN}));

// NaN compares false with everything, so range checks alone can let it through to an undefined
// integer conversion. The contract is a plain 0.
TEST(Mathf, RoundToIntOfNanIsZero) {
    EXPECT_EQ(Mathf::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

// Angles in degrees; delta is the signed turn that leads from current to target.
struct AngleCase {
    float current;
    float target;
    float delta;
};

class MathfDeltaAngleTest : public ::testing::TestWithParam<AngleCase> {};

TEST_P(MathfDeltaAngleTest, TakesTheShortWayAcrossTheWrap) {
    EXPECT_NEAR(Mathf::DeltaAngle(GetParam().current, GetParam().target), GetParam().delta, TOLERANCE)
        << GetParam().current << " -> " << GetParam().target;
}

// Results lie above -180 and up to 180. From 0 to 270 the raw difference of 270 becomes -90, and
// from -170 to 170 the raw 340 becomes -20. An exact half turn is positive whichever sign the
// target has, and whole turns such as 3600 vanish.
INSTANTIATE_TEST_SUITE_P(Values, MathfDeltaAngleTest,
                         ::testing::Values(AngleCase{0, 90, 90}, AngleCase{0, 270, -90},
                                           AngleCase{350, 10, 20}, AngleCase{10, 350, -20},
                                           AngleCase{0, 180, 180}, AngleCase{0, -180, 180},
                                           AngleCase{720, 0, 0}, AngleCase{-30, 30, 60},
                                           AngleCase{0, 540, 180}, AngleCase{-170, 170, -20},
                                           AngleCase{45, 45 + 3600, 0}));

// The third argument is the largest step, not a signed one: from 10 to 0 it is subtracted. From 9
// a full step would reach 12, so the result stops at 10.
TEST(Mathf, MoveTowardsStopsOnTheTarget) {
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(Mathf::MoveTowards(10, 0, 3), 7);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(Mathf::MoveTowards(5, 5, 3), 5);
}

// The step follows the short way that DeltaAngle finds: from 350 to 10 that is +20, so a step of 5
// gives 355.
TEST(Mathf, MoveTowardsAngleCrossesTheWrap) {
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, TOLERANCE);
    // A step of 30 exceeds the remaining 20, and the result is the target as given, 10, not the
    // equivalent 370.
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 30), 10, TOLERANCE);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(10, 350, 5), 5, TOLERANCE);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(0, 90, 45), 45, TOLERANCE);
}

// Repeat works like a floored modulo: -1 over length 3 gives 2, where std::fmod would give -1.
// PingPong has a period of twice the length, so 4 over 3 has turned back to 2, and -1 mirrors to
// 1.
TEST(Mathf, RepeatAndPingPongWrapNegativeValues) {
    EXPECT_NEAR(Mathf::Repeat(7, 3), 1, TOLERANCE);
    EXPECT_NEAR(Mathf::Repeat(-1, 3), 2, TOLERANCE);
    EXPECT_NEAR(Mathf::Repeat(-3, 3), 0, TOLERANCE);
    EXPECT_NEAR(Mathf::Repeat(370, 360), 10, TOLERANCE);
    EXPECT_NEAR(Mathf::PingPong(1, 3), 1, TOLERANCE);
    EXPECT_NEAR(Mathf::PingPong(4, 3), 2, TOLERANCE);
    EXPECT_NEAR(Mathf::PingPong(6, 3), 0, TOLERANCE);
    EXPECT_NEAR(Mathf::PingPong(-1, 3), 1, TOLERANCE);
}

// Lerp holds t within 0 to 1, so t = 2 gives the end value 4, while LerpUnclamped carries on to 2
// + 2 * 2 = 6.
TEST(Mathf, InterpolationClampsUnlessUnclamped) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 0.5f), 3);
    EXPECT_EQ(Mathf::Lerp(2, 4, 2.0f), 4);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 2.0f), 6);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 3), 0.5f);
    EXPECT_EQ(Mathf::InverseLerp(2, 4, 10), 1);
    // A reversed range still works: (3 - 4) / (2 - 4) = 0.5.
    EXPECT_EQ(Mathf::InverseLerp(4, 2, 3), 0.5f);
    // A range of zero width would divide by zero; the answer is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 3), 0);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp(-1.5f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is t * t * (3 - 2t): 0.0625 * 2.5 = 0.15625, which over 0 to 10 is 1.5625.
    EXPECT_NEAR(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f, TOLERANCE);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10);
}

// Simulates ten seconds at 60 frames per second, over thirty times the smoothing time of 0.3.
// Velocity is the state that SmoothDamp carries from one call to the next, so it must not be reset
// inside the loop.
TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershoot) {
    float position = 0;
    float velocity = 0;
    float previous = 0;
    for (int frame = 0; frame < 600; ++frame) {
        position = Mathf::SmoothDamp(position, 10, velocity, 0.3f, Mathf::INFINITY_VALUE, 1.0f / 60.0f);
        // Checked on each frame, since an overshoot that later settles would be missed by looking
        // at the end alone.
        ASSERT_LE(position, 10.0f) << frame;
        ASSERT_GE(position, previous) << frame;
        previous = position;
    }
    EXPECT_NEAR(position, 10, 1e-3f);
}

// The target is 1000 away but one second at speed 5 covers at most 5, so the limit stays in force
// for the whole run. Each frame may move 5 * 0.02 = 0.1 plus a little rounding.
TEST(Mathf, SmoothDampRespectsTheMaximumSpeed) {
    float position = 0;
    float velocity = 0;
    const float dt = 0.02f;
    for (int frame = 0; frame < 50; ++frame) {
        const float before = position;
        position = Mathf::SmoothDamp(position, 1000, velocity, 0.5f, 5.0f, dt);
        ASSERT_LE(position - before, 5.0f * dt + 1e-4f) << frame;
    }
    // Without this, a position that never moved would pass the speed check.
    EXPECT_GT(position, 0);
}

// A paused game passes a delta time of zero. Position and velocity must both come back unchanged,
// so that motion resumes where it left off.
TEST(Mathf, SmoothDampWithZeroDeltaTimeChangesNothingAndNeverGivesNan) {
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(3, 10, velocity, 0.3f, Mathf::INFINITY_VALUE, 0.0f), 3);
    EXPECT_EQ(velocity, 2.0f);
    // At rest on the target during a pause: the damped formula would divide zero by zero.
    velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(10, 10, velocity, 0.3f, Mathf::INFINITY_VALUE, 0.0f), 10);
    EXPECT_FALSE(std::isnan(velocity));
    // An ordinary frame after the pause: a NaN left in velocity would spread into this position.
    EXPECT_FALSE(std::isnan(Mathf::SmoothDamp(10, 12, velocity, 0.3f, Mathf::INFINITY_VALUE, 0.02f)));

    // The vector overload has to handle the same pause at rest. The equality below also rules out
    // NaN, which never equals itself.
    glm::vec3 velocity3(0);
    const glm::vec3 at = Mathf::SmoothDamp(glm::vec3(1, 2, 3), glm::vec3(1, 2, 3), velocity3, 0.3f,
                                           Mathf::INFINITY_VALUE, 0.0f);
    EXPECT_EQ(at, glm::vec3(1, 2, 3));
    EXPECT_FALSE(std::isnan(velocity3.x));
}

// The target is 5 units away and the speed limit is 2, so the trip takes at least 2.5 of the ten
// simulated seconds.
TEST(Mathf, VectorSmoothDampConvergesAndClampsSpeed) {
    glm::vec2 position(0);
    glm::vec2 velocity(0);
    const glm::vec2 target(3, 4);
    for (int frame = 0; frame < 600; ++frame) {
        const glm::vec2 before = position;
        position = Mathf::SmoothDamp(position, target, velocity, 0.2f, 2.0f, 1.0f / 60.0f);
        // The limit applies to the length of the step. Clamping each axis separately would allow a
        // diagonal step up to 1.41 times as long.
        ASSERT_LE(glm::length(position - before), 2.0f / 60.0f + 1e-4f) << frame;
        // The product turns positive once the position lies beyond the target as seen from where
        // the frame began, so this is the overshoot check for vectors.
        ASSERT_LE(glm::dot(target - before, position - target), 1e-6f) << frame;
    }
    EXPECT_NEAR(glm::length(position - target), 0, 1e-3f);

    glm::vec3 position3(0);
    glm::vec3 velocity3(0);
    for (int frame = 0; frame < 600; ++frame) {
        position3 =
            Mathf::SmoothDamp(position3, glm::vec3(0, 0, -5), velocity3, 0.1f, Mathf::INFINITY_VALUE, 0.02f);
    }
    EXPECT_NEAR(position3.z, -5, 1e-3f);
}

// Having a typed parameter lets callers write the vector as a braced list, which the operator
// itself would not accept.
glm::vec3 Rotated(const glm::quat& rotation, const glm::vec3& v) {
    return rotation * v;
}

// Compares plain components and does not wrap angles, so 359.9999 against 0 fails. EXPECT rather
// than ASSERT reports all the components that differ.
void ExpectVectorNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE);
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE);
    EXPECT_NEAR(actual.z, expected.z, TOLERANCE);
}

// The order shows in the results: with X before Z, the case {90, 0, 90} would leave x alone first
// and end at (0, 1, 0) instead of (0, 0, 1).
TEST(Mathf, EulerRotatesAboutZThenXThenY) {
    ExpectVectorNear(Rotated(Mathf::Euler({0, 0, 90}), {1, 0, 0}), {0, 1, 0});
    // Z first takes x to y, then X takes y to z.
    ExpectVectorNear(Rotated(Mathf::Euler({90, 0, 90}), {1, 0, 0}), {0, 0, 1});
    // Z first takes x to y, which Y then leaves alone.
    ExpectVectorNear(Rotated(Mathf::Euler({0, 90, 90}), {1, 0, 0}), {0, 1, 0});
    ExpectVectorNear(Rotated(Mathf::Euler({0, 90, 0}), {0, 0, 1}), {1, 0, 0});
}

// ToEuler returns angles from 0 up to but not including 360, so -30 reads back as 330 and 765 as
// 45.
TEST(Mathf, EulerReadsBackNormalisedIntoZeroTo360) {
    ExpectVectorNear(Mathf::ToEuler(Mathf::Euler({-30, 0, 0})), {330, 0, 0});
    ExpectVectorNear(Mathf::ToEuler(Mathf::Euler({0, -90, 0})), {0, 270, 0});
    ExpectVectorNear(Mathf::ToEuler(Mathf::Euler({0, 0, 720 + 45})), {0, 0, 45});
    // Adding 360 to such a tiny negative angle rounds to exactly 360 in float, which is outside
    // the half-open range.
    const glm::vec3 zero = Mathf::ToEuler(Mathf::Euler({0, 0, -1e-6f}));
    EXPECT_GE(zero.z, 0.0f);
    EXPECT_LT(zero.z, 360.0f);
}

// Tries 6 * 9 * 9 = 486 combinations. Y and Z are judged through the rebuilt rotation, X also
// directly.
TEST(Mathf, EulerRoundTripsEveryRotation) {
    const float angles[] = {0, 10, 45, 89, 135, 180, 200, 271, 359};
    // These all lie within 90 degrees of level, 300 being -60 and 340 being -20. Beyond that
    // another triple describes the same rotation, and X would not read back as written.
    for (const float x : {0.0f, 15.0f, 60.0f, 85.0f, 300.0f, 340.0f}) {
        for (const float y : angles) {
            for (const float z : angles) {
                const glm::quat rotation = Mathf::Euler({x, y, z});
                const glm::vec3 euler = Mathf::ToEuler(rotation);
                ASSERT_LT(Mathf::Angle(Mathf::Euler(euler), rotation), 0.05f) << x << " " << y << " " << z;
                ASSERT_GE(euler.x, 0.0f);
                ASSERT_LT(euler.y, 360.0f);
                ASSERT_NEAR(euler.x, x, 0.01f) << x << " " << y << " " << z;
            }
        }
    }
}

// With X at 90 or -90 the Y and Z turns share one axis, so only their combination is fixed and the
// original 30 and 20 cannot be recovered. The test therefore compares rotations and the X angle
// only.
TEST(Mathf, EulerAtGimbalLockStillGivesTheSameRotation) {
    for (const float x : {90.0f, -90.0f}) {
        const glm::quat rotation = Mathf::Euler({x, 30, 20});
        const glm::vec3 euler = Mathf::ToEuler(rotation);
        EXPECT_LT(Mathf::Angle(Mathf::Euler(euler), rotation), 0.1f) << x;
        // The sine is flat near 90 degrees, so a small float error becomes a larger angle error;
        // hence the wider tolerance.
        EXPECT_NEAR(euler.x, x < 0 ? 270.0f : 90.0f, 0.05f);
    }
}

TEST(Mathf, QuaternionAngle) {
    // The glm constructor takes w first, so this is no rotation.
    const glm::quat identity(1, 0, 0, 0);
    const glm::quat quarter = Mathf::Euler({0, 0, 90});
    EXPECT_NEAR(Mathf::Angle(identity, quarter), 90, 1e-3f);
    EXPECT_NEAR(Mathf::Angle(quarter, identity), 90, 1e-3f);
    // q and -q are the same rotation.
    EXPECT_EQ(Mathf::Angle(quarter, -quarter), 0);
    // At 0.05 degrees the dot product of the quaternions is only about 1e-7 below 1, less than two
    // float steps. Angle reports such near equality as exactly 0.
    EXPECT_EQ(Mathf::Angle(identity, Mathf::Euler({0, 0, 0.05f})), 0);
    // One degree is resolvable, but the cosine is still so flat here that the tolerance has to be
    // wide.
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Euler({0, 0, 1})), 1, 0.05f);
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Euler({0, 180, 0})), 180, 1e-3f);
}

TEST(Mathf, SlerpTakesTheShortWayAndClampsT) {
    const glm::quat identity(1, 0, 0, 0);
    const glm::quat quarter = Mathf::Euler({0, 0, 90});
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, quarter, 0.5f)), 45, 1e-2f);
    // The negated quaternion is the same rotation on the long path. Without flipping its sign the
    // midpoint would be 135 degrees away instead of 45.
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, -quarter, 0.5f)), 45, 1e-2f);
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, quarter, 2.0f)), 90, 1e-2f);
    EXPECT_NEAR(Mathf::Angle(identity, Mathf::Slerp(identity, quarter, -1.0f)), 0, 1e-2f);
    // 350 degrees apart one way is 10 the other.
    const glm::quat a = Mathf::Euler({0, 0, 5});
    // Halfway between 5 and 355 has to be 0, not 180.
    const glm::quat b = Mathf::Euler({0, 0, 355});
    ExpectVectorNear(Mathf::ToEuler(Mathf::Slerp(a, b, 0.5f)), {0, 0, 0});
    // With inputs 0.001 degrees apart the usual formula divides by a sine close to zero. The
    // result must still have unit length.
    EXPECT_NEAR(glm::length(Mathf::Slerp(a, Mathf::Euler({0, 0, 5.001f}), 0.5f)), 1, 1e-5f);
}

// The curve runs from the second point at t = 0 to the third at t = 1; the outer two only shape
// it.
TEST(Mathf, CatmullRomPassesThroughTheInnerPoints) {
    EXPECT_NEAR(Mathf::CatmullRom(0, 1, 3, 4, 0), 1, TOLERANCE);
    EXPECT_NEAR(Mathf::CatmullRom(0, 1, 3, 4, 1), 3, TOLERANCE);
    // Evenly spaced points on a line give a straight, even curve.
    EXPECT_NEAR(Mathf::CatmullRom(0, 1, 2, 3, 0.25f), 1.25f, TOLERANCE);
    // At t = 0.5 the weights are -1, 9, 9 and -1 sixteenths. For y that is (9 - 1) / 16 = 0.5, for
    // x (9 + 18 - 3) / 16 = 1.5.
    const glm::vec2 mid =
        Mathf::CatmullRom(glm::vec2(0, 0), glm::vec2(1, 1), glm::vec2(2, 0), glm::vec2(3, 1), 0.5f);
    EXPECT_NEAR(mid.x, 1.5f, TOLERANCE);
    EXPECT_NEAR(mid.y, 0.5f, TOLERANCE);
    const glm::vec3 end =
        Mathf::CatmullRom(glm::vec3(0), glm::vec3(1, 2, 3), glm::vec3(4, 5, 6), glm::vec3(9), 1.0f);
    ExpectVectorNear(end, {4, 5, 6});
}

// Six digits imply full opacity, and eight carry alpha in the last pair. Hex 80 is 128, so it
// becomes 128 / 255, not 0.5.
TEST(Mathf, ParsesHtmlColours) {
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ(Mathf::ParseHtmlColor("#FF8000"), (Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(Mathf::ParseHtmlColor("#ff800080"), (Color{1.0f, 128 / 255.0f, 0.0f, 128 / 255.0f}));
    EXPECT_EQ(Mathf::ParseHtmlColor("#000000"), (Color{0, 0, 0, 1}));
    // Covers a missing hash, wrong digit counts, non-hex letters and a colour name. The entry with
    // a space has the right length, and a strtol-style parser would skip the blank and accept it.
    for (const char* bad :
         {"", "#", "FF8000", "#FF80", "#FF8000F", "#FF8000FFF", "#GG8000", "#FF 800", "red"}) {
        EXPECT_FALSE(Mathf::ParseHtmlColor(bad).has_value()) << bad;
    }
}

}  // namespace
