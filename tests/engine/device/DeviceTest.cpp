/*
 * Checks how device values travel from a backend to the engine's readers. A test changes the
 * scripted DeviceState, runs a frame, and the readers then show the sample taken at its input
 * stage. Probe components record what scene code sees during the frame, and other cases follow the
 * sample into pausing, theme events and microphone use. Values written between frames stay
 * invisible until the next one, so a check after a change needs a frame first.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/AmbientLight.h"
#include "engine/device/Battery.h"
#include "engine/device/ColorTheme.h"
#include "engine/device/Compass.h"
#include "engine/device/Gyroscope.h"
#include "engine/device/Location.h"
#include "engine/device/MediaVolume.h"
#include "engine/device/Microphone.h"
#include "engine/device/Pedometer.h"
#include "engine/device/ScreenBrightness.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Device;
using Engine::DeviceState;

class DeviceTest : public ::testing::Test {
protected:
    Plumwick::Testing::HeadlessEngine engine;
    // A reference to the backend in use when the fixture is built; a test that switches backends
    // has to work with the new one it gets.
    Engine::ScriptedDeviceBackend& device = Device::Scripted();
};

// Reads the accelerometer in every Update and every physics step.
class TiltProbe final : public Engine::Component {
public:
    std::vector<std::optional<glm::vec3>> updates;
    std::vector<std::optional<glm::vec3>> steps;
    // Runs after the step's reading is stored, so a test can change the device in the middle of a
    // frame.
    std::function<void()> afterStep;

protected:
    void Update() override { updates.push_back(Engine::Accelerometer::Reading()); }
    void FixedUpdate() override {
        steps.push_back(Engine::Accelerometer::Reading());
        // Calling an empty std::function throws, and the hook is empty in the frames that do not
        // use it.
        if (afterStep) {
            afterStep();
        }
    }
};

// Keeps pause and focus notices in one list, so their order relative to each other can be checked.
class PauseProbe final : public Engine::Component {
public:
    std::vector<std::string> notices;

protected:
    void OnApplicationPause(bool paused) override { notices.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notices.push_back(focused ? "focus" : "blur"); }
};

// One row of the sensor table: set writes a value into the device state, present asks the engine's
// reader whether it has one.
struct Reading {
    const char* name;
    std::function<void(DeviceState&)> set;
    std::function<bool()> present;
};

// Each sensor: absent at start, present from the frame after it is set, absent again after it is
// cleared.
TEST_F(DeviceTest, EverySensorStartsWithoutReadingAndCanGoBackToNone) {
    // These four have to be switched on first. Without that a missing reading would not tell
    // whether the device or the switch was the cause.
    Engine::Gyroscope::Enable();
    Engine::Compass::SetEnabled(true);
    Engine::Location::Start();
    Engine::Microphone::StartMonitoring();
    const std::vector<Reading> readings = {
        {"acceleration", [](DeviceState& s) { s.acceleration = glm::vec3(0, 0, -1); },
         [] { return Engine::Accelerometer::Reading().has_value(); }},
        {"attitude", [](DeviceState& s) { s.attitude = glm::quat(1, 0, 0, 0); },
         [] { return Engine::Gyroscope::Attitude().has_value(); }},
        {"rotation rate", [](DeviceState& s) { s.rotationRate = glm::vec3(0, 0, 1); },
         [] { return Engine::Gyroscope::RotationRateUnbiased().has_value(); }},
        {"heading", [](DeviceState& s) { s.compassTrueHeading = 90.0f; },
         [] { return Engine::Compass::TrueHeading().has_value(); }},
        {"location",
         [](DeviceState& s) {
             s.location = Engine::GeoLocation{52.0, 13.0, 40.0};
         },
         [] { return Engine::Location::LastLocation().has_value(); }},
        {"steps", [](DeviceState& s) { s.steps = 12; },
         [] { return Engine::Pedometer::Steps().has_value(); }},
        {"microphone", [](DeviceState& s) { s.microphoneDbfs = -20.0f; },
         [] { return Engine::Microphone::LevelDbfs().has_value(); }},
        {"light", [](DeviceState& s) { s.ambientLux = 300.0f; },
         [] { return Engine::AmbientLight::Lux().has_value(); }},
        {"brightness", [](DeviceState& s) { s.screenBrightness = 0.3f; },
         [] { return Engine::ScreenBrightness::Brightness().has_value(); }},
        {"volume", [](DeviceState& s) { s.mediaVolume = 0.2f; },
         [] { return Engine::MediaVolume::Reading().has_value(); }},
        {"battery", [](DeviceState& s) { s.batteryLevel = 0.4f; },
         [] { return Engine::Battery::Level().has_value(); }},
    };
    for (const Reading& reading : readings) {
        SCOPED_TRACE(reading.name);
        EXPECT_FALSE(reading.present());
        reading.set(device.State());
        EXPECT_FALSE(reading.present()) << "before the next frame";
        engine.Frame();
        EXPECT_TRUE(reading.present());
        // Replaces the whole state, so the next row starts from a device without readings.
        device.State() = DeviceState{};
        engine.Frame();
        EXPECT_FALSE(reading.present());
    }
}

TEST_F(DeviceTest, UpdateAndPhysicsStepsOfOneFrameSeeTheSameSample) {
    auto& probe = Engine::SceneObject::Create("probe").AddComponent<TiltProbe>();
    // Lets the new component run once; what it recorded is cleared so that the counts below belong
    // to a single frame.
    engine.Frame();
    probe.updates.clear();
    probe.steps.clear();
    const glm::vec3 first(0.1f, -0.9f, -0.2f);
    const glm::vec3 second(0.5f, 0.0f, -0.5f);
    device.State().acceleration = first;
    // A change made while the frame runs waits for the next frame's input stage.
    probe.afterStep = [this, second] { device.State().acceleration = second; };
    // A tenth of a second is long enough for at least two physics steps. The second step is the
    // one that matters, since the device has already changed after the first.
    engine.Frame(0.1);
    ASSERT_GE(probe.steps.size(), 2u);
    ASSERT_EQ(probe.updates.size(), 1u);
    for (const auto& step : probe.steps) {
        EXPECT_EQ(step, first);
    }
    EXPECT_EQ(probe.updates[0], first);

    // updates is not cleared here, unlike steps, so the newest entry is read with back().
    probe.afterStep = nullptr;
    probe.steps.clear();
    engine.Frame(0.1);
    ASSERT_FALSE(probe.steps.empty());
    EXPECT_EQ(probe.steps.front(), second);
    EXPECT_EQ(probe.updates.back(), second);
}

// Face up, the acceleration points into the table: z is -1, and gravity follows it.
TEST_F(DeviceTest, FaceUpAccelerationGivesGravityIntoTheScreen) {
    ASSERT_TRUE(Engine::Gyroscope::Enable());
    device.State().acceleration = glm::vec3(0.0f, 0.0f, -1.0f);
    engine.Frame();
    EXPECT_EQ(Engine::Gyroscope::Gravity(), glm::vec3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(Engine::Gyroscope::UserAcceleration(), glm::vec3(0.0f));

    // A shake on top of a phone held upright: gravity stays, the jerk is the user's part.
    device.State().acceleration.reset();
    device.State().gravity = glm::vec3(0.0f, -1.0f, 0.0f);
    device.State().userAcceleration = glm::vec3(2.0f, 0.0f, 0.0f);
    engine.Frame();
    EXPECT_EQ(Engine::Accelerometer::Acceleration(), glm::vec3(2.0f, -1.0f, 0.0f));
    EXPECT_EQ(Engine::Gyroscope::Gravity(), glm::vec3(0.0f, -1.0f, 0.0f));
}

TEST_F(DeviceTest, MissingMediaVolumeReadsHalfAndAMeasuredOneItsValue) {
    EXPECT_FLOAT_EQ(Engine::MediaVolume::Volume(), 0.5f);
    // Zero is a real measurement, a muted device, and must not be taken for a missing value, which
    // reads as 0.5.
    device.State().mediaVolume = 0.0f;
    engine.Frame();
    EXPECT_FLOAT_EQ(Engine::MediaVolume::Volume(), 0.0f);
}

TEST_F(DeviceTest, PluggedInMeansChargingOrFull) {
    const std::vector<std::pair<Engine::BatteryStatus, bool>> cases = {
        {Engine::BatteryStatus::Unknown, false},     {Engine::BatteryStatus::Charging, true},
        {Engine::BatteryStatus::Discharging, false}, {Engine::BatteryStatus::NotCharging, false},
        {Engine::BatteryStatus::Full, true},
    };
    for (const auto& [status, pluggedIn] : cases) {
        // NotCharging counts as unplugged, as does Unknown, so a missing status does not claim a
        // cable.
        device.State().batteryStatus = status;
        engine.Frame();
        EXPECT_EQ(Engine::Battery::IsPluggedIn(), pluggedIn) << static_cast<int>(status);
    }
}

TEST_F(DeviceTest, LeavingAndReopeningTheAppPausesThroughTheApplication) {
    auto& probe = Engine::SceneObject::Create("probe").AddComponent<PauseProbe>();
    device.State().appInBackground = true;
    engine.Frame();
    EXPECT_TRUE(Engine::Application::IsPaused());
    EXPECT_FALSE(Engine::Application::IsFocused());
    device.State().appInBackground = false;
    engine.Frame();
    EXPECT_FALSE(Engine::Application::IsPaused());
    EXPECT_TRUE(Engine::Application::IsFocused());
    // Leaving takes the focus before it pauses, and coming back resumes before it gives the focus.
    // Code that reacts to both notices sees them nested.
    EXPECT_EQ(probe.notices, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));

    // An unchanged flag does not undo a pause made elsewhere.
    Engine::Application::SetPaused(true);
    // The background flag was false in the frame before and still is. The device acts on a change
    // of the flag, not on its value, so the pause stays.
    engine.Frame();
    EXPECT_TRUE(Engine::Application::IsPaused());
}

TEST_F(DeviceTest, ThemeChangeIsRaisedOnceAtTheFrameItHappens) {
    std::vector<bool> changes;
    Engine::ColorTheme::OnChanged().Subscribe([&](bool dark) { changes.push_back(dark); });
    device.State().darkTheme = true;
    // Three frames with the same dark theme give one notice. The light theme at the start gives
    // none, so the list begins with true.
    engine.Frames(3);
    device.State().darkTheme = false;
    engine.Frame();
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(DeviceTest, SwitchingBackendsStartsFromTheNewBackendsValues) {
    device.State().acceleration = glm::vec3(1.0f, 0.0f, 0.0f);
    engine.Frame();
    Engine::ScriptedDeviceBackend& fresh = Device::UseScriptedBackends();
    // No frame has run since the switch, so the old backend's (1, 0, 0) would still show if the
    // switch did not take a sample itself.
    EXPECT_FALSE(Engine::Accelerometer::Reading().has_value()) << "the switch samples the new backend";
    EXPECT_EQ(&Device::Scripted(), &fresh);
}

// Monitoring opens the microphone only while some reader listens.
TEST_F(DeviceTest, MicrophoneIsOpenOnlyWhileMonitored) {
    EXPECT_FALSE(device.MicrophoneOpen());
    Engine::Microphone::StartMonitoring();
    // Opening and closing follow the calls at once, without a frame, whereas the level needs one
    // to arrive.
    EXPECT_TRUE(device.MicrophoneOpen());
    device.State().microphoneDbfs = -12.0f;
    engine.Frame();
    EXPECT_EQ(Engine::Microphone::LevelDbfs(), -12.0f);
    Engine::Microphone::StopMonitoring();
    EXPECT_FALSE(device.MicrophoneOpen());
    // The last level, -12, is dropped when monitoring stops, so a reader cannot mistake it for a
    // current one.
    EXPECT_FALSE(Engine::Microphone::LevelDbfs().has_value());
}

}  // namespace
