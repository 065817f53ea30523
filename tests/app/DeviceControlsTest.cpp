/*
 * Drives the list of simulated device controls without any user interface and checks what ends up
 * in the DeviceState record. A row is found by its label, then set or pressed through its index.
 * Plain values reach the record at once, while motion such as tilt, turn and shake is worked out
 * in Update from the time step, so those tests step frames of 1/60 s before reading. Readings that
 * nobody touched have to stay empty. Labels are part of the contract here, because an unknown one
 * throws.
 */
#include "app/DeviceControls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/device/DeviceState.h"
#include "engine/device/MediaVolume.h"
#include "engine/input/KeyCode.h"
#include "game/levels/kit/readers/BrightnessReader.h"

namespace {

using Engine::ArSessionState;
using Engine::BatteryStatus;
using Engine::DeviceState;
using Engine::ScreenOrientation;
using Plumwick::App::DeviceControls;

class DeviceControlsTest : public ::testing::Test {
protected:
    // Looks the row up by label on each call, so a renamed row ends the test with the exception
    // from IndexOf instead of writing to a neighbour.
    void Set(const char* label, float value) { controls.SetValue(controls.IndexOf(label), value); }
    DeviceState state;
    // Bound to the record above, which therefore has to be declared first: it is built before the
    // controls and destroyed after them.
    DeviceControls controls{state};
};

TEST_F(DeviceControlsTest, EachRowWritesItsValueIntoTheRecord) {
    struct Case {
        const char* label;
        float value;
        // Looks at the one field the row should have changed, so the cases need no full record to
        // compare with.
        std::function<bool(const DeviceState&)> holds;
    };
    // The cases share one record that is not reset, so their order counts. Clearing the camera
    // colour follows setting it, and coming back to the app follows leaving it; on a new record
    // those checks could pass without the row doing anything.
    const Case cases[] = {
        {"Light (lux)", 750.0f, [](const DeviceState& s) { return s.ambientLux == 750.0f; }},
        {"Light (lux)", 99999.0f, [](const DeviceState& s) { return s.ambientLux == 2000.0f; }},  // clamped
        {"Proximity near", 1.0f, [](const DeviceState& s) { return s.proximityNear == true; }},
        {"Proximity near", 0.0f, [](const DeviceState& s) { return s.proximityNear == false; }},
        {"Brightness", 0.25f, [](const DeviceState& s) { return s.screenBrightness == 0.25f; }},
        {"Media volume", -3.0f, [](const DeviceState& s) { return s.mediaVolume == 0.0f; }},
        {"Microphone (dBFS)", -12.0f, [](const DeviceState& s) { return s.microphoneDbfs == -12.0f; }},
        {"Battery", 0.15f, [](const DeviceState& s) { return s.batteryLevel == 0.15f; }},
        {"Charging", 1.0f, [](const DeviceState& s) { return s.batteryStatus == BatteryStatus::Charging; }},
        {"Charging", 0.0f,
         [](const DeviceState& s) { return s.batteryStatus == BatteryStatus::Discharging; }},
        {"Orientation", 2.0f,
         [](const DeviceState& s) { return s.screenOrientation == ScreenOrientation::LandscapeLeft; }},
        {"Dark theme", 1.0f, [](const DeviceState& s) { return s.darkTheme; }},
        {"Camera colour", 3.0f,
         [](const DeviceState& s) {
             // The test for a colour comes first, as reading through an empty optional is
             // undefined.
             return s.cameraColor && s.cameraColor->r == 1.0f && s.cameraColor->g == 0.0f;
         }},
        {"Camera colour", 0.0f, [](const DeviceState& s) { return !s.cameraColor; }},
        {"Has a gyroscope", 0.0f, [](const DeviceState& s) { return !s.hasGyroscope; }},
        {"Has a gyroscope", 1.0f, [](const DeviceState& s) { return s.hasGyroscope; }},
        {"Enabling the gyroscope fails", 1.0f, [](const DeviceState& s) { return s.gyroscopeEnableFails; }},
        {"AR state", 5.0f, [](const DeviceState& s) { return s.arState == ArSessionState::Ready; }},
        {"AR camera height (m)", 0.4f,
         [](const DeviceState& s) { return s.arCameraPosition == glm::vec3(0.0f, 0.4f, 0.0f); }},
        {"AR camera height (m)", 9.0f,
         [](const DeviceState& s) { return s.arCameraPosition->y == DeviceControls::MAX_AR_CAMERA_HEIGHT; }},
        {"Leave the app", 1.0f, [](const DeviceState& s) { return s.appInBackground; }},
        {"Leave the app", 0.0f, [](const DeviceState& s) { return !s.appInBackground; }},
    };
    for (const Case& c : cases) {
        Set(c.label, c.value);
        // The label and value name the failing case, which the line number alone would not.
        EXPECT_TRUE(c.holds(state)) << c.label << " = " << c.value;
    }
}

TEST_F(DeviceControlsTest, UntouchedReadingsStayAbsentSoTheHardwareFillsThem) {
    // One row is written and a frame is stepped, so neither a neighbouring row nor Update may fill
    // in the others. An empty optional means "not simulated"; a zero would hide the real sensor
    // behind a made-up reading.
    Set("Brightness", 0.5f);
    controls.Update(1.0f / 60.0f);
    EXPECT_FALSE(state.ambientLux);
    EXPECT_FALSE(state.acceleration);
    EXPECT_FALSE(state.microphoneDbfs);
    EXPECT_FALSE(state.batteryLevel);
    EXPECT_FALSE(state.steps);
}

TEST_F(DeviceControlsTest, CountersAddUpOnEachPress) {
    const size_t steps = controls.IndexOf("Walk 10 steps");
    const size_t screenshot = controls.IndexOf("Take a screenshot");
    // Each press adds 10 to the total, so two give 20, and the row's text shows that total and not
    // the number of presses.
    controls.Press(steps);
    controls.Press(steps);
    controls.Press(screenshot);
    EXPECT_EQ(state.steps, 20);
    EXPECT_EQ(state.screenshotRequests, 1u);
    EXPECT_EQ(controls.ValueText(steps), "20");
}

TEST_F(DeviceControlsTest, TiltAndLayFlatTurnGravity) {
    // Setting the tilt to 0 still counts as touching it: from then on Update writes an
    // acceleration, which stays absent in the test above.
    Set("Tilt forward", 0.0f);
    controls.Update(1.0f / 60.0f);
    // Asserted, because the lines below read through the optional.
    ASSERT_TRUE(state.acceleration);
    EXPECT_NEAR(state.acceleration->y, -1.0f, 1e-5f);  // upright: down the screen
    EXPECT_NEAR(state.acceleration->z, 0.0f, 1e-5f);

    // The readings are in units of g, with x to the right of the screen, y up it and z out of it.
    // A quarter turn sideways moves the whole 1 g from -y to +x.
    Set("Tilt sideways", 90.0f);
    controls.Update(1.0f / 60.0f);
    EXPECT_NEAR(state.acceleration->x, 1.0f, 1e-5f);  // right edge down

    // Has to undo the sideways tilt as well as lean the phone back; with 90 degrees left, x would
    // still read 1.
    controls.Press(controls.IndexOf("Lay flat"));
    // The turn rate comes from the change since the last Update: -90 degrees is about -1.571
    // radians, and over 1/60 s that makes about -94.2 radians per second. The Update after the
    // sideways tilt is what gives this one its starting angle.
    controls.Update(1.0f / 60.0f);
    EXPECT_NEAR(state.acceleration->x, 0.0f, 1e-5f);
    EXPECT_NEAR(state.acceleration->y, 0.0f, 1e-5f);
    EXPECT_NEAR(state.acceleration->z, -1.0f, 1e-5f);  // face up
    // With no shake running the accelerometer reads gravity and nothing more.
    EXPECT_EQ(state.gravity, state.acceleration);
    // Sideways went from 90 to 0 in one frame.
    EXPECT_NEAR(state.rotationRate->y, glm::radians(-90.0f) * 60.0f, 1e-2f);
}

TEST_F(DeviceControlsTest, ShakeJoltsTheAccelerometerForAWhileThenStops) {
    controls.Press(controls.IndexOf("Shake"));
    float strongest = 0.0f;
    float strongestUser = 0.0f;
    // The cast drops a part frame, so the loop does not step beyond the shake: 30.6 frames would
    // become 30.
    const int shakeFrames = static_cast<int>(DeviceControls::SHAKE_SECONDS * 60.0f);
    for (int i = 0; i < shakeFrames; ++i) {
        controls.Update(1.0f / 60.0f);
        strongest = std::max(strongest, std::abs(state.acceleration->x));
        // Measured over the whole shake, because the jolt changes from frame to frame and a single
        // one may catch it near zero.
        strongestUser = std::max(strongestUser, glm::length(*state.userAcceleration));
        EXPECT_NEAR(state.gravity->y, -1.0f, 1e-5f);  // the phone stays upright meanwhile
    }
    EXPECT_GT(strongest, 2.0f);
    // A level reading the gyroscope's user acceleration wants more than 2.5 g of a shake.
    EXPECT_GT(strongestUser, 2.5f);
    // Two more frames carry the time past the end of the shake, whatever the cast above cut off.
    // The user acceleration must then be exactly zero, and still be present.
    controls.Update(1.0f / 60.0f);
    controls.Update(1.0f / 60.0f);
    EXPECT_NEAR(state.acceleration->x, 0.0f, 1e-5f);
    EXPECT_EQ(*state.userAcceleration, glm::vec3(0.0f));
}

TEST_F(DeviceControlsTest, ShakeStrengthSetsThePeakJolt) {
    const size_t strength = controls.IndexOf("Shake strength (g)");
    EXPECT_EQ(controls.Value(strength), DeviceControls::DEFAULT_SHAKE_G);
    // The last strength is above the limit and has to be held at MAX_SHAKE_G, hence the std::min
    // in the check and the "6.0" shown at the end.
    for (const float g : {1.0f, 4.0f, 6.0f, 50.0f}) {
        controls.SetValue(strength, g);
        // The strength is set before the press, and each pass runs its shake through, so the peak
        // measured belongs to one strength. The tight tolerance asks that at least one frame falls
        // practically on the peak.
        controls.Press(controls.IndexOf("Shake"));
        float strongest = 0.0f;
        for (int i = 0; i < static_cast<int>(DeviceControls::SHAKE_SECONDS * 60.0f); ++i) {
            controls.Update(1.0f / 60.0f);
            strongest = std::max(strongest, glm::length(*state.userAcceleration));
        }
        EXPECT_NEAR(strongest, std::min(g, DeviceControls::MAX_SHAKE_G), 1e-4f) << g;
    }
    EXPECT_EQ(controls.ValueText(strength), "6.0");
}

TEST_F(DeviceControlsTest, ArCameraHeightMovesOnlyTheHeightAndTrackingHasAPose) {
    const size_t height = controls.IndexOf("AR camera height (m)");
    EXPECT_EQ(controls.ValueText(height), "1.2");  // a phone in the hand until the drawer moves it
    // The value of a choice row is the position of the choice; 7 is the tracking state. Nothing
    // has set a camera position yet, so tracking has to supply one at the default height.
    Set("AR state", 7.0f);
    EXPECT_EQ(state.arState, ArSessionState::SessionTracking);
    EXPECT_EQ(state.arCameraPosition, glm::vec3(0.0f, DeviceControls::DEFAULT_AR_CAMERA_HEIGHT, 0.0f));
    EXPECT_EQ(controls.ValueText(controls.IndexOf("AR state")), "tracking");

    // A pose someone else set keeps its other axes; tracking again leaves it alone.
    state.arCameraPosition = glm::vec3(0.5f, 2.0f, -1.0f);
    // Replaces y alone: (0.5, 2.0, -1.0) becomes (0.5, 0.25, -1.0).
    controls.SetValue(height, 0.25f);
    EXPECT_EQ(state.arCameraPosition, glm::vec3(0.5f, 0.25f, -1.0f));
    Set("AR state", 7.0f);
    EXPECT_EQ(state.arCameraPosition, glm::vec3(0.5f, 0.25f, -1.0f));
}

TEST_F(DeviceControlsTest, TurnSetsTheCompassHeading) {
    Set("Turn", 135.0f);
    // The heading is read after a step, as with the tilts.
    controls.Update(1.0f / 60.0f);
    EXPECT_EQ(state.compassTrueHeading, 135.0f);
    EXPECT_EQ(controls.ValueText(controls.IndexOf("Turn")), "135");
}

TEST_F(DeviceControlsTest, ChoicesAndTogglesShowTheirNames) {
    Set("Orientation", 3.0f);
    EXPECT_EQ(controls.ValueText(controls.IndexOf("Orientation")), "landscape right");
    EXPECT_EQ(controls.ValueText(controls.IndexOf("Dark theme")), "off");
    EXPECT_THROW(controls.IndexOf("No such row"), std::invalid_argument);
    // The size is the first index past the end, the nearest one that has to be refused.
    EXPECT_THROW(controls.SetValue(controls.Controls().size(), 0.0f), std::invalid_argument);
}

// Without a reading the drawer shows what levels answer then, and "none" where each level has its
// own stand-in; with one, the reading levels get, hardware's included.
TEST_F(DeviceControlsTest, RowsShowWhatLevelsRead) {
    // Value falls back to the constant the level's own reader uses, so the drawer and the level
    // agree while the record is empty.
    EXPECT_EQ(controls.Value(controls.IndexOf("Brightness")), BrightnessReader::DEFAULT_TEST_BRIGHTNESS);
    EXPECT_EQ(controls.ValueText(controls.IndexOf("Brightness")), "0.50");
    EXPECT_EQ(controls.Value(controls.IndexOf("Media volume")), Engine::MediaVolume::MISSING_VOLUME);
    for (const char* label : {"Light (lux)", "Microphone (dBFS)", "Battery"}) {
        // HasValue keeps "no reading" apart from a real reading of 0.
        EXPECT_FALSE(controls.HasValue(controls.IndexOf(label))) << label;
        EXPECT_EQ(controls.ValueText(controls.IndexOf(label)), "none") << label;
    }
    EXPECT_FALSE(state.screenBrightness) << "showing writes nothing";

    DeviceState read;
    read.screenBrightness = 0.3f;  // the backlight
    read.batteryLevel = 0.42f;
    read.batteryStatus = BatteryStatus::Charging;
    read.microphoneDbfs = -30.0f;
    // The second argument is where rows read from, while writes go to the first. The return type
    // is spelled out because the lambda would otherwise return a copy, and the reference handed on
    // would dangle.
    DeviceControls merged(state, [&read]() -> const DeviceState& { return read; });
    EXPECT_EQ(merged.ValueText(merged.IndexOf("Brightness")), "0.30");
    EXPECT_EQ(merged.ValueText(merged.IndexOf("Battery")), "0.42");
    EXPECT_EQ(merged.ValueText(merged.IndexOf("Charging")), "on");
    EXPECT_EQ(merged.ValueText(merged.IndexOf("Microphone (dBFS)")), "-30");
    // Writes still go into the record.
    merged.SetValue(merged.IndexOf("Brightness"), 0.8f);
    // The write lands in the record, although the row had been showing 0.30 from the other source.
    EXPECT_EQ(state.screenBrightness, 0.8f);
}

TEST_F(DeviceControlsTest, FunctionKeysPressTheMomentaryRows) {
    EXPECT_TRUE(controls.PressShortcut(Engine::KeyCode::F6));
    EXPECT_EQ(state.steps, 10);
    EXPECT_TRUE(controls.PressShortcut(Engine::KeyCode::F7));
    EXPECT_EQ(state.screenshotRequests, 1u);
    EXPECT_TRUE(controls.PressShortcut(Engine::KeyCode::F8));
    EXPECT_TRUE(state.appInBackground);
    // The same key has to switch the state back, as the row is a toggle and not a momentary
    // button.
    EXPECT_TRUE(controls.PressShortcut(Engine::KeyCode::F8));
    EXPECT_FALSE(state.appInBackground) << "the same key comes back to the app";
    EXPECT_TRUE(controls.PressShortcut(Engine::KeyCode::F5));
    // A press only starts the shake; the jolt appears in the record with the next step.
    controls.Update(1.0f / 60.0f);
    ASSERT_TRUE(state.userAcceleration);
    EXPECT_GT(std::abs(state.userAcceleration->x), 1.0f) << "shaking";
    EXPECT_FALSE(controls.PressShortcut(Engine::KeyCode::A));
    // Rows without a key carry None as their shortcut, so a lookup by plain equality would press
    // the first of them here.
    EXPECT_FALSE(controls.PressShortcut(Engine::KeyCode::None));
    // A key no level reads: only function keys, the drawer's own F1 and the console's F2 left out.
    for (const auto& control : controls.Controls()) {
        if (control.shortcut != Engine::KeyCode::None) {
            EXPECT_GE(control.shortcut, Engine::KeyCode::F3) << control.label;
            EXPECT_LE(control.shortcut, Engine::KeyCode::F12) << control.label;
        }
    }
    // A press by key counts like one by pointer, and the F6 above was the only one for this row.
    EXPECT_EQ(controls.Presses(controls.IndexOf("Walk 10 steps")), 1u);
}

}  // namespace
