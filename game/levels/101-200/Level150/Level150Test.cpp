/*
 * Plays the orbit level on a simulated phone whose sensor values are set by hand. Phone chooses
 * what the device offers at boot, Jolt feeds one frame of acceleration to both sensors, and the
 * tests read the result through the level's accessors. One suite wins with either sensor, one test
 * follows a failure into the next round, and a table checks the shake limits and waits. The
 * timings rest on the level's defaults, such as 72 degrees a second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/device/HapticPreset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/101-200/Level150/Level150.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/LevelSteps.h"
#include "tests/support/PhonePoses.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level150;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;
using Plumwick::Testing::RunUntil;
using Plumwick::Testing::UPRIGHT;
using Mode = Level150::ShakeInputMode;

constexpr int LEVEL_ID = 150;

Level150& LevelOf() {
    return Plumwick::Testing::TheComponent<Level150>();
}

LevelHarness::Options Phone(bool gyroscope, bool enableFails = false, bool accelerationAtBoot = true) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    // Captures by value, because the lambda is kept in the options and outlives this function's
    // arguments.
    options.deviceAtBoot = [=](Engine::DeviceState& device) {
        device.hasGyroscope = gyroscope;
        device.gyroscopeEnableFails = enableFails;
        // Without these values the accelerometer has nothing to seed its gravity estimate with
        // until the first jolt.
        if (accelerationAtBoot) {
            device.acceleration = UPRIGHT;
            device.userAcceleration = glm::vec3(0.0f);
        }
    };
    return options;
}

// One frame of a jolt: user acceleration for the gyroscope, the whole reading for the
// accelerometer; then still again.
void Jolt(LevelHarness& harness, float g) {
    Engine::DeviceState& device = harness.Device();
    device.userAcceleration = glm::vec3(g, 0.0f, 0.0f);
    device.acceleration = UPRIGHT + glm::vec3(g, 0.0f, 0.0f);
    // The level tests the sensor at most once a frame, so the jolt can count only once before the
    // still values return.
    harness.Frames(1);
    device.userAcceleration = glm::vec3(0.0f);
    device.acceleration = UPRIGHT;
}

void Shake(LevelHarness& harness) {
    Jolt(harness, 3.0f);
}

bool AngleReaches(float degrees) {
    // Holds for a counter-clockwise ball on its first lap, where the angle grows from 0; it wraps
    // at 360.
    return LevelOf().CurrentAngle() >= degrees;
}

struct Phone150 {
    const char* name;
    bool gyroscope;
    bool enableFails;
    Mode resolved;
};

class Level150Solve : public ::testing::TestWithParam<Phone150> {};

// Out early past the inner wall, wait on the middle orbit for the outer wall to pass, then out.
TEST_P(Level150Solve, TimedShakesCarryTheBallPastTheWallsToTheRedBall) {
    const Phone150& phone = GetParam();
    LevelHarness harness(Phone(phone.gyroscope, phone.enableFails));
    ASSERT_TRUE(harness.LevelOpen());
    ASSERT_EQ(LevelOf().ResolvedInputMode(), phone.resolved);
    // Longer than the 0.2 seconds of grace after Start, in which a shake is ignored.
    harness.RunFor(0.5);
    const glm::vec3 center = harness.Get("OrbitCenter").GetTransform().Position();
    EXPECT_EQ(harness.Get("BlueBall").GetTransform().Position(), center) << "resting in the middle";

    Shake(harness);
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), 0);
    // Turning 45 degrees takes 0.625 seconds, so the half-second orbit change is over and the next
    // shake counts, while the inner wall at 100 is still ahead.
    ASSERT_TRUE(RunUntil(harness, [] { return AngleReaches(45.0f); }));
    Shake(harness);
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), 1);
    // Past the outer wall's 140 degrees and short of the middle wall's 230. The change outwards
    // then ends near 196, just before the red ball at 200.
    ASSERT_TRUE(RunUntil(harness, [] { return AngleReaches(160.0f); }));
    EXPECT_FALSE(LevelOf().IsGameEnded());
    Shake(harness);
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), 2);
    EXPECT_EQ(harness.RunUntilFinished(8.0), LevelFinishStatus::Success);
}

INSTANTIATE_TEST_SUITE_P(Sensors, Level150Solve,
                         ::testing::Values(Phone150{"Gyroscope", true, false, Mode::Gyroscope},
                                           Phone150{"NoGyroscope", false, false, Mode::Accelerometer},
                                           Phone150{"GyroscopeCannotBeEnabled", true, true,
                                                    Mode::Accelerometer}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Level150Test, AWallBurstsTheBallAndASecondLaterItRestsInTheMiddleAgain) {
    LevelHarness harness(Phone(true));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    Shake(harness);
    // Left alone, the ball would come to 100 degrees after about 1.4 seconds, well within the
    // limit of 3.
    ASSERT_TRUE(RunUntil(
        harness, [] { return LevelOf().IsGameEnded(); }, 3.0));
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    // Ball and wall both have width, so they touch before the ball's centre reaches the wall's
    // angle.
    EXPECT_GT(LevelOf().CurrentAngle(), 50.0f) << "the inner orbit's wall, at 100 degrees";
    EXPECT_LT(LevelOf().CurrentAngle(), 100.0f);
    const glm::vec3 burstAt = harness.Get("BlueBall").GetTransform().Position();
    // The fade of 0.5 seconds is over by then, but the reset after 1 second is not yet due.
    harness.RunFor(0.6);
    EXPECT_LT(harness.Get("BlueBall").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 0.05f);
    EXPECT_EQ(harness.Get("BlueBall").GetTransform().Position(), burstAt) << "the ball stops where it burst";
    Shake(harness);
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), 0) << "no shake counts until the reset";

    // Brings the time since the burst to about 1.1 seconds, just past the reset.
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().IsGameEnded());
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), -1);
    EXPECT_EQ(harness.Get("BlueBall").GetTransform().Position(),
              harness.Get("OrbitCenter").GetTransform().Position());
    EXPECT_EQ(harness.Get("BlueBall").GetComponent<Engine::SpriteRenderer>()->GetColor().a, 1.0f);
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);
    // The reset starts a new grace of 0.2 seconds, which has to pass before a shake counts.
    harness.RunFor(0.3);
    Shake(harness);
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), 0);
    EXPECT_LT(LevelOf().CurrentAngle(), 2.0f) << "the first shake after a reset starts at angle 0";
}

// Jolts (g) after waits (seconds); the orbit the ball is on or heading for afterwards.
struct Step {
    double wait;
    float g;
};
struct ShakeCase {
    const char* name;
    bool gyroscope;
    bool accelerationAtBoot;
    std::vector<Step> steps;
    int orbit;
};

class Level150ShakeTest : public ::testing::TestWithParam<ShakeCase> {};

TEST_P(Level150ShakeTest, MovesOrbitOnlyOnAStrongEnoughShakeOutsideCooldownAndChange) {
    const ShakeCase& c = GetParam();
    LevelHarness harness(Phone(c.gyroscope, false, c.accelerationAtBoot));
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.3);  // past the start's grace
    for (const Step& step : c.steps) {
        harness.RunFor(step.wait);
        Jolt(harness, step.g);
    }
    EXPECT_EQ(LevelOf().CurrentOrbitIndex(), c.orbit);
}

// The gyroscope needs more than 2.5; exactly 2.5 is not enough. A second jolt after 0.2 seconds
// falls in the cooldown of 0.35, after 0.4 in the orbit change of 0.5, and after 0.6 it counts.
// The accelerometer's gravity estimate follows part of a jolt before the comparison, so 1.5 passes
// its limit of 1.2 but 1.3 does not. With no reading at boot the first jolt only seeds that
// estimate, hence the jolt of 0.0 in the last row.
INSTANTIATE_TEST_SUITE_P(
    Jolts, Level150ShakeTest,
    ::testing::Values(ShakeCase{"GyroscopeAboveTheThreshold", true, true, {{0.0, 2.6f}}, 0},
                      ShakeCase{"GyroscopeAtTheThresholdIsNoShake", true, true, {{0.0, 2.5f}}, -1},
                      ShakeCase{"GyroscopeIgnoresTheAccelerometerFallback", true, true, {{0.0, 2.0f}}, -1},
                      ShakeCase{"InsideTheCooldown", true, true, {{0.0, 3.0f}, {0.2, 3.0f}}, 0},
                      ShakeCase{"DuringTheOrbitChange", true, true, {{0.0, 3.0f}, {0.4, 3.0f}}, 0},
                      ShakeCase{"AfterTheChange", true, true, {{0.0, 3.0f}, {0.6, 3.0f}}, 1},
                      ShakeCase{"FromTheOutermostBackInByOne",
                                true,
                                true,
                                {{0.0, 3.0f}, {0.55, 3.0f}, {0.55, 3.0f}, {0.55, 3.0f}},
                                1},
                      ShakeCase{"AccelerometerOverTheThreshold", false, true, {{0.0, 1.5f}}, 0},
                      ShakeCase{"AccelerometerUnderTheThreshold", false, true, {{0.0, 1.3f}}, -1},
                      ShakeCase{"AccelerometerFirstTestedFrameNeverCounts", false, false, {{0.0, 3.0f}}, -1},
                      ShakeCase{
                          "AccelerometerSeededThenShaken", false, false, {{0.0, 0.0f}, {0.1, 3.0f}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
