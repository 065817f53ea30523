/*
 * Checks the function that turns successive gravity readings into a signed turn rate in degrees
 * per second. The function keeps its memory in a state object passed by the caller, so a rate
 * needs two calls on the same state: the first stores an angle and returns zero, the next measures
 * from it. The tests therefore begin with a new state and make one call before they expect a rate.
 */
#include "game/levels/kit/readers/GravityAngleRate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Mathf.h"

namespace {

using Plumwick::Tools::GravityAngleRateDegPerSec;
using Plumwick::Tools::GravityAngleRateSettings;
using Plumwick::Tools::GravityAngleRateState;

// Gravity at `degrees` in the screen plane, `length` g long there, with some into the screen.
glm::vec3 Gravity(float degrees, float length = 1.0f) {
    const float radians = degrees * Engine::Mathf::DEG2RAD;
    // z keeps its -0.3 whatever the length, so the short-gravity cases differ from the others in x
    // and y alone.
    return {length * std::cos(radians), length * std::sin(radians), -0.3f};
}

// No smoothing, so each reading counts as it is.
GravityAngleRateSettings Raw() {
    GravityAngleRateSettings settings;
    // Even in the 0.001 s case the exponent is -1000, so the old reading keeps no weight.
    settings.smoothingPerSecond = 1.0e6f;
    return settings;
}

TEST(GravityAngleRate, TheShortestSignedTurnBetweenTwoReadingsPerSecond) {
    // The turn is wrapped before the division: 170 to -170 is -340 as a plain difference, but +20
    // the short way, and 20 / 0.1 s = 200.
    const struct {
        const char* name;
        float fromDeg;
        float toDeg;
        float toLength;
        float deltaTime;
        float expected;
    } cases[] = {
        {"counter-clockwise", 10.0f, 20.0f, 1.0f, 0.1f, 100.0f},
        {"clockwise", 20.0f, 10.0f, 1.0f, 0.1f, -100.0f},
        {"across +180 counter-clockwise", 170.0f, -170.0f, 1.0f, 0.1f, 200.0f},
        {"across -180 clockwise", -170.0f, 170.0f, 1.0f, 0.1f, -200.0f},
        {"just either side of 180", 179.0f, -179.0f, 1.0f, 0.5f, 4.0f},
        {"nearly half a turn clockwise", 0.0f, -179.0f, 1.0f, 1.0f, -179.0f},
        {"inside the dead zone", 10.0f, 10.04f, 1.0f, 1.0f, 0.0f},
        {"just outside the dead zone", 10.0f, 10.1f, 1.0f, 1.0f, 0.1f},
        {"gravity too short in the plane", 10.0f, 60.0f, 0.15f, 0.1f, 0.0f},
        {"a short frame", 10.0f, 10.5f, 1.0f, 0.001f, 500.0f},
    };
    for (const auto& c : cases) {
        GravityAngleRateState state;
        EXPECT_EQ(GravityAngleRateDegPerSec(state, Gravity(c.fromDeg), Raw(), c.deltaTime), 0.0f)
            << c.name << ": the first angle is only stored";
        // The tolerance is 1 % plus 0.001. The fixed part keeps the zero cases strict: a 0.04
        // degree turn that leaked through the dead zone would fail.
        EXPECT_NEAR(GravityAngleRateDegPerSec(state, Gravity(c.toDeg, c.toLength), Raw(), c.deltaTime),
                    c.expected, std::abs(c.expected) * 1.0e-2f + 1.0e-3f)
            << c.name;
    }
}

TEST(GravityAngleRate, AFlatPhoneKeepsTheLastAngleAndAFlatStartWaitsForTheFirstAngle) {
    GravityAngleRateState state;
    EXPECT_EQ(GravityAngleRateDegPerSec(state, Gravity(0.0f, 0.1f), Raw(), 0.1f), 0.0f);
    EXPECT_FALSE(state.hasAngleSample);
    EXPECT_EQ(GravityAngleRateDegPerSec(state, Gravity(30.0f), Raw(), 0.1f), 0.0f) << "first angle";
    // Had this 90 been stored, the next call would measure -50 degrees instead of the +10 from 30
    // to 40.
    EXPECT_EQ(GravityAngleRateDegPerSec(state, Gravity(90.0f, 0.1f), Raw(), 0.1f), 0.0f) << "flat";
    // Measured from the angle before the phone lay flat.
    EXPECT_NEAR(GravityAngleRateDegPerSec(state, Gravity(40.0f), Raw(), 0.1f), 100.0f, 0.5f);
}

TEST(GravityAngleRate, ReadingsAreSmoothedTowardsTheNewDirectionAndSensitivityScales) {
    GravityAngleRateSettings settings;
    settings.sensitivity = 2.0f;
    GravityAngleRateState state;
    GravityAngleRateDegPerSec(state, Gravity(0.0f), settings, 0.1f);
    EXPECT_EQ(state.smoothedAcceleration, Gravity(0.0f)) << "the first reading is taken unchanged";
    const float speed = GravityAngleRateDegPerSec(state, Gravity(90.0f), settings, 0.1f);
    // k = 1 - e^-0.8 of the way from (1, 0) to (0, 1).
    const float k = 1.0f - std::exp(-0.8f);
    // The vectors are blended, not the angles: k is about 0.55, so the direction is atan2(0.55,
    // 0.45), about 50.8 degrees, and the expected rate about 1016.
    const float expectedDeg = std::atan2(k, 1.0f - k) * Engine::Mathf::RAD2DEG;
    EXPECT_NEAR(speed, 2.0f * expectedDeg / 0.1f, 0.5f);
}

}  // namespace
