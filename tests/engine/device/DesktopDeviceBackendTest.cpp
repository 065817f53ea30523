/*
 * Checks the desktop device backend in three parts: the level of a block of samples, the backlight
 * read from files, and the desktop record that feeds the device readers. The first two are static
 * functions called without an engine. The last needs one, since a frame carries the record to the
 * readers.
 */
#include "engine/device/DesktopDeviceBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

#include "engine/device/Accelerometer.h"
#include "engine/device/Device.h"
#include "engine/device/Permissions.h"
#include "engine/device/ScreenBrightness.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::DesktopDeviceBackend;

TEST(DesktopDeviceBackend, LevelOfASampleBlockIsItsRmsInDbfs) {
    struct Case {
        const char* name;
        std::vector<float> samples;
        float dbfs;
    };
    // The level is 20 times the base-10 logarithm of the RMS: 0.5 gives -6.02 and 0.01 gives -40.
    // Zero has no finite logarithm, so silence and an empty block give the fixed floor.
    const std::vector<Case> cases = {
        {"full-scale square", {1.0f, -1.0f, 1.0f, -1.0f}, 0.0f},
        {"half scale", {0.5f, -0.5f}, -6.0206f},
        {"a hundredth", {0.01f, -0.01f}, -40.0f},
        {"silence", {0.0f, 0.0f}, DesktopDeviceBackend::SILENCE_DBFS},
        {"no samples", {}, DesktopDeviceBackend::SILENCE_DBFS},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DesktopDeviceBackend::LevelDbfs(c.samples.data(), static_cast<int>(c.samples.size())),
                    c.dbfs, 1e-3f)
            << c.name;
    }
}

TEST(DesktopDeviceBackend, BacklightIsBrightnessOverMaximum) {
    Plumwick::Testing::TemporaryFolder folder;
    EXPECT_FALSE(DesktopDeviceBackend::ReadBacklight(folder.Path() / "missing").has_value());
    const auto panel = folder.Path() / "intel_backlight";
    std::filesystem::create_directories(panel);
    // The temporary stream closes at the end of the statement, so the value is on disk before it
    // is read.
    std::ofstream(panel / "max_brightness") << "1200\n";
    std::ofstream(panel / "brightness") << "300\n";
    // Takes the parent folder and finds the panel's folder inside it; 300 of 1200 is 0.25.
    const auto brightness = DesktopDeviceBackend::ReadBacklight(folder.Path());
    ASSERT_TRUE(brightness.has_value());
    EXPECT_FLOAT_EQ(*brightness, 0.25f);

    std::ofstream(panel / "max_brightness") << "0\n";
    EXPECT_FALSE(DesktopDeviceBackend::ReadBacklight(folder.Path()).has_value()) << "no division by zero";
}

class DesktopBackendTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
    void SetUp() override { Engine::Device::UseDesktopBackends(); }
    // The desktop record is shared by the whole process, so it is put back to defaults or its
    // values would reach later tests.
    void TearDown() override { Engine::DeviceState::Desktop() = Engine::DeviceState{}; }
};

// The drawer's values win over the hardware, and reach readers on the next frame.
TEST_F(DesktopBackendTest, DrawerRecordReachesTheReaders) {
    auto& drawer = Engine::DeviceState::Desktop();
    drawer.acceleration = glm::vec3(0.0f, 0.0f, -1.0f);
    drawer.screenBrightness = 0.8f;
    engine.Frame();
    EXPECT_EQ(Engine::Accelerometer::Reading(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Engine::ScreenBrightness::Brightness(), 0.8f);
    EXPECT_EQ(Engine::Permissions::GetState(Engine::PermissionKind::Camera),
              Engine::PermissionState::Granted);
}

}  // namespace
