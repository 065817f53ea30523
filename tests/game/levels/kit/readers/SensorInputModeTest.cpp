/*
 * Feeds a table of requested modes and gyroscope states to ResolveSensorInputMode and checks the
 * mode it returns for a level's own enumeration. Every row writes its state into the scripted
 * device first, makes one call, and then looks at two results: the returned value and whether the
 * gyroscope was left running. The device and the gyroscope are shared by all rows, so a row has to
 * undo what the one before it left on.
 */
#include "game/levels/kit/readers/SensorInputMode.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// A level's own enumeration, as each motion level declares it.
enum class MotionMode { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

TEST(SensorInputMode, TheGyroscopeUnlessTheAccelerometerIsAskedForOrTheGyroscopeIsMissingOrRefuses) {
    const struct {
        MotionMode requested;
        bool hasGyroscope;
        bool enableFails;
        MotionMode resolved;
    } cases[] = {
        {MotionMode::Auto, true, false, MotionMode::Gyroscope},
        {MotionMode::Gyroscope, true, false, MotionMode::Gyroscope},
        {MotionMode::Accelerometer, true, false, MotionMode::Accelerometer},
        {MotionMode::Auto, false, false, MotionMode::Accelerometer},
        {MotionMode::Gyroscope, false, false, MotionMode::Accelerometer},
        {MotionMode::Auto, true, true, MotionMode::Accelerometer},
        {MotionMode::Gyroscope, true, true, MotionMode::Accelerometer},
        {MotionMode::Accelerometer, false, false, MotionMode::Accelerometer},
    };
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
    for (const auto& c : cases) {
        // Starts the row with the gyroscope off, so IsEnabled below answers for this row's call
        // alone. The second row leaves it running, and the third, which asks for the
        // accelerometer, expects it off.
        Engine::Gyroscope::Disable();
        device.State().hasGyroscope = c.hasGyroscope;
        device.State().gyroscopeEnableFails = c.enableFails;
        const auto label = ::testing::Message()
                           << "requested " << static_cast<int>(c.requested) << " gyroscope " << c.hasGyroscope
                           << " fails " << c.enableFails;
        EXPECT_EQ(Plumwick::Tools::ResolveSensorInputMode(c.requested), c.resolved) << label;
        // The gyroscope runs exactly when it is the one in use: asking for the accelerometer leaves
        // it off.
        EXPECT_EQ(Engine::Gyroscope::IsEnabled(), c.resolved == MotionMode::Gyroscope) << label;
    }
}

}  // namespace
