/*
 * Runs the static gyroscope API against a scripted device whose gravity and rotation rate are set
 * before each test. Readings are optionals that hold a value only while the gyroscope is enabled,
 * so a caller has to look at the result of Enable before reading. The tests follow that rule
 * through a refused enable, where the accelerometer takes over, and through an engine restart,
 * after which the gyroscope is off again.
 */
#include "engine/device/Gyroscope.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/device/Accelerometer.h"
#include "engine/device/Device.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Gyroscope;

class GyroscopeTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
    // Declared after the engine because members are initialised in order of declaration, so the
    // device is looked up with the engine already constructed.
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();

    void SetUp() override {
        device.State().gravity = glm::vec3(0.0f, -1.0f, 0.0f);
        device.State().rotationRateUnbiased = glm::vec3(0.0f, 0.0f, 0.5f);
    }

    // What the kit's readers do: the gyroscope's gravity when it can be switched on, else the
    // accelerometer.
    static glm::vec3 GravityWithFallback() {
        // Order matters: an unsupported device is never asked to enable, and the dereference below
        // relies on Enable having returned true, since Gravity is empty otherwise.
        if (Gyroscope::IsSupported() && Gyroscope::Enable()) {
            return *Gyroscope::Gravity();
        }
        return Engine::Accelerometer::Acceleration();
    }
};

TEST_F(GyroscopeTest, ReadsOnlyWhileEnabled) {
    engine.Frame();
    EXPECT_FALSE(Gyroscope::Gravity().has_value());
    EXPECT_FALSE(Gyroscope::RotationRateUnbiased().has_value());

    ASSERT_TRUE(Gyroscope::Enable());
    EXPECT_EQ(Gyroscope::Gravity(), glm::vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(Gyroscope::RotationRateUnbiased(), glm::vec3(0.0f, 0.0f, 0.5f));
    EXPECT_EQ(Gyroscope::RotationRate(), glm::vec3(0.0f, 0.0f, 0.5f)) << "one rate stands for the other";

    Gyroscope::Disable();
    EXPECT_FALSE(Gyroscope::Gravity().has_value());
}

TEST_F(GyroscopeTest, FailedEnableIsReportedAndCallersFallBackToTheAccelerometer) {
    struct Case {
        const char* name;
        bool hasGyroscope;
        bool enableFails;
    };
    for (const Case& c : {Case{"no gyroscope", false, false}, Case{"enable refused", true, true}}) {
        SCOPED_TRACE(c.name);
        device.State().hasGyroscope = c.hasGyroscope;
        device.State().gyroscopeEnableFails = c.enableFails;
        // A device fact holds at once: readers enable the gyroscope in Awake, before any frame.
        EXPECT_FALSE(Gyroscope::Enable());
        engine.Frame();
        EXPECT_FALSE(Gyroscope::IsEnabled());
        EXPECT_FALSE(Gyroscope::Gravity().has_value());
        // Gravity was set without an acceleration: the accelerometer reads it too.
        EXPECT_EQ(GravityWithFallback(), glm::vec3(0.0f, -1.0f, 0.0f));
    }
}

TEST_F(GyroscopeTest, UpdateIntervalKeepsAPositiveValue) {
    Gyroscope::SetUpdateInterval(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1.0f / 60.0f);
    // Zero is refused by a throw, and the 1/60 s set before it stays in force.
    EXPECT_THROW(Gyroscope::SetUpdateInterval(0.0f), std::invalid_argument);
    EXPECT_FLOAT_EQ(Gyroscope::UpdateInterval(), 1.0f / 60.0f);
}

TEST_F(GyroscopeTest, EnabledStateDoesNotSurviveAReboot) {
    ASSERT_TRUE(Gyroscope::Enable());
    // Shut down by hand, as the fixture's engine is destroyed only after the test body, when the
    // second engine has already gone.
    engine.Shutdown();
    Plumwick::Testing::HeadlessEngine second;
    EXPECT_FALSE(Gyroscope::IsEnabled());
}

}  // namespace
