/*
 * Drives the microphone, light, proximity and brightness readers through a headless engine whose
 * device is scripted. A test writes a value into the device state, lets frames or seconds pass,
 * and then compares what the reader reported or now returns. An empty value in the state stands
 * for a sensor without a reading, and much of what is checked is how a reader falls back in that
 * case. The fixtures create the reader on a new scene object and, where it raises events, collect
 * these in a vector that the tests compare by value and by count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/device/CameraFeed.h"
#include "engine/device/Device.h"
#include "engine/device/Microphone.h"
#include "engine/device/Proximity.h"
#include "engine/device/ScriptedDeviceBackend.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/levels/kit/readers/BrightnessReader.h"
#include "game/levels/kit/readers/LightMeterReader.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "game/levels/kit/readers/ProximityReader.h"
#include "tests/support/HeadlessEngine.h"

namespace {

class SensorReaderTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the engine is up before the line
    // below fetches the scripted device. Keep this order.
    Plumwick::Testing::HeadlessEngine engine;
    Engine::ScriptedDeviceBackend& device = Engine::Device::Scripted();
};

// --- microphone -------------------------------------------------------------------------------

class MicLevelReaderTest : public SensorReaderTest {
protected:
    // Subscribes before any frame runs, so levels holds the reports from the first frame on. The
    // lambda writes into the fixture, which the reader must not outlive while it still reports.
    MicLevelReader& AddReader() {
        auto& reader = Engine::SceneObject::Create("Mic").AddComponent<MicLevelReader>();
        reader.onMicLevelReaded.Subscribe([this](float level) { levels.push_back(level); });
        return reader;
    }
    std::vector<float> levels;
};

TEST_F(MicLevelReaderTest, WithoutAReadingReportsTheDesignerLevelEveryFrame) {
    MicLevelReader& reader = AddReader();
    engine.Frames(3);
    // Comparing whole vectors checks the count as well as the value: three frames must give
    // exactly three reports.
    EXPECT_EQ(levels, (std::vector<float>{-60.0f, -60.0f, -60.0f}));

    // Changed after the reader has already reported, which shows that the field is read again for
    // a later frame and not kept from the start.
    reader.debugMicLevelDesibel = -20.0f;
    engine.Frame();
    EXPECT_FLOAT_EQ(levels.back(), -20.0f);
}

// Sound pressure levels from full-scale readings: full scale itself, a shout near the phone, the
// usual 94 dB calibration tone and a quiet room.
TEST(MicLevelReader, SoundPressureIsTheFullScaleReadingPlusTheMicrophonesClippingLevel) {
    // The expected value is the reading plus 120: -26 dBFS gives 94 and -70 dBFS gives 50.
    const struct {
        float dbfs;
        float spl;
    } cases[] = {{0.0f, 120.0f}, {-20.0f, 100.0f}, {-26.0f, 94.0f}, {-35.0f, 85.0f}, {-70.0f, 50.0f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(MicLevelReader::SoundPressureOf(c.dbfs), c.spl) << c.dbfs << " dBFS";
    }
}

TEST_F(MicLevelReaderTest, ReportsTheDeviceLevelAndFallsBackWhenItGoesAway) {
    AddReader();
    device.State().microphoneDbfs = -12.5f;
    engine.Frames(2);
    EXPECT_EQ(levels, (std::vector<float>{-12.5f, -12.5f}));

    device.State().microphoneDbfs = -3.0f;
    engine.Frame();
    EXPECT_FLOAT_EQ(levels.back(), -3.0f) << "blowing into the microphone reaches the level";

    // Emptying the optional means that there is no reading. Writing 0 instead would be a valid
    // level, namely full scale.
    device.State().microphoneDbfs.reset();
    engine.Frame();
    EXPECT_FLOAT_EQ(levels.back(), -60.0f);
}

TEST_F(MicLevelReaderTest, KeepsTheMicrophoneOpenOnlyWhileEnabled) {
    MicLevelReader& reader = AddReader();
    EXPECT_TRUE(device.MicrophoneOpen());
    device.State().microphoneDbfs = -10.0f;
    engine.Frame();
    // Counted after one frame that did report, so the comparison below shows that reports stop and
    // not that they never began.
    const size_t reported = levels.size();

    reader.SetEnabled(false);
    EXPECT_FALSE(device.MicrophoneOpen());
    engine.Frames(2);
    EXPECT_EQ(levels.size(), reported) << "a disabled reader reports nothing";

    reader.SetEnabled(true);
    EXPECT_TRUE(device.MicrophoneOpen());
    Engine::Destroy(reader.GetSceneObject());
    // The microphone is checked one frame after Destroy, whereas SetEnabled above opens and closes
    // it within the call.
    engine.Frame();
    EXPECT_FALSE(device.MicrophoneOpen());
}

TEST_F(MicLevelReaderTest, PermissionFollowsTheDevice) {
    // The status numbers are written out instead of cast from the enumeration, so the test fixes
    // the mapping itself: 1 for granted, 0 for undetermined, 2 for denied or restricted.
    const struct {
        Engine::PermissionState state;
        bool has;
        int status;
    } cases[] = {
        {Engine::PermissionState::Granted, true, 1},
        {Engine::PermissionState::NotDetermined, false, 0},
        {Engine::PermissionState::DeniedOrRestricted, false, 2},
    };
    MicLevelReader& reader = AddReader();
    for (const auto& c : cases) {
        device.SetPermission(Engine::PermissionKind::Microphone, c.state);
        EXPECT_EQ(reader.HasMicPermission(), c.has) << static_cast<int>(c.state);
        EXPECT_EQ(reader.MicPermissionStatus(), c.status) << static_cast<int>(c.state);
    }
}

TEST_F(MicLevelReaderTest, RestartsTheAudioOutputTwoFramesAfterFocusReturns) {
    AddReader();
    engine.Frame();
    device.State().appInBackground = true;
    engine.Frame();
    device.State().appInBackground = false;
    engine.Frame();
    EXPECT_FALSE(Engine::Audio::IsOutputStarted()) << "stopped when the focus returns";
    // Three frames cover the delay before the restart. The test fixes that the output is stopped
    // in the frame of the return and runs again three frames later, not the exact frame between
    // them.
    engine.Frames(3);
    EXPECT_TRUE(Engine::Audio::IsOutputStarted());
}

TEST_F(MicLevelReaderTest, RestartsTheAudioOutputAfterTheReaderIsGone) {
    MicLevelReader& reader = AddReader();
    engine.Frame();
    Engine::Destroy(reader.GetSceneObject());
    engine.Frame();
    EXPECT_FALSE(Engine::Audio::IsOutputStarted());
    // No reader exists any more during these frames, so the restart has to be carried by something
    // that outlives the component.
    engine.Frames(3);
    EXPECT_TRUE(Engine::Audio::IsOutputStarted());
}

// --- light meter ------------------------------------------------------------------------------

class LightMeterReaderTest : public SensorReaderTest {
protected:
    LightMeterReader& AddReader() {
        return Engine::SceneObject::Create("Light").AddComponent<LightMeterReader>();
    }
    // An absent reading is -1 in all five values. Zero cannot serve for this, because darkness is
    // a real measurement: Combine turns a lux of 0 into a level of 0.
    static void ExpectNoReadings(const LightMeterReader& reader) {
        EXPECT_FLOAT_EQ(reader.LuxRaw(), -1.0f);
        EXPECT_FLOAT_EQ(reader.LuxEMA(), -1.0f);
        EXPECT_FLOAT_EQ(reader.Luma01(), -1.0f);
        EXPECT_FLOAT_EQ(reader.LumaEMA(), -1.0f);
        EXPECT_FLOAT_EQ(reader.Ambient01(), -1.0f);
    }
};

TEST_F(LightMeterReaderTest, WithoutCameraOrLightSensorFollowsTheSyntheticCurve) {
    LightMeterReader& reader = AddReader();
    // Started and Ready differ here: the reader is started as soon as it is added, but it is ready
    // only once a frame has brought a sample.
    EXPECT_TRUE(reader.Started());
    EXPECT_FALSE(reader.Ready());
    ExpectNoReadings(reader);

    engine.Frame();
    // Computed after the frame, from the same engine time the reader saw in it. Another frame in
    // between would move the time and with it the expected sample.
    const LightMeterReader::Sample expected =
        LightMeterReader::SyntheticSample(Engine::Time::TimeSinceStart());
    EXPECT_TRUE(reader.Ready());
    EXPECT_FLOAT_EQ(reader.LuxRaw(), expected.lux);
    EXPECT_FLOAT_EQ(reader.Luma01(), expected.luma);
    EXPECT_FLOAT_EQ(reader.LuxEMA(), expected.lux) << "the first sample starts the average";
    EXPECT_GE(reader.Ambient01(), 0.0f);
    EXPECT_LE(reader.Ambient01(), 1.0f);

    // At t = 0 the lux is 10 + 1000 * (sin(1.2) + 1) / 2, about 976, and the luma sits at its
    // middle, 0.5. At t = pi / 1.4 the luma is at its peak of 1.
    const struct {
        double t;
        float lux;
        float luma;
    } curve[] = {
        {0.0, 10.0f + 1000.0f * (std::sin(1.2f) + 1.0f) / 2.0f, 0.5f},
        {std::numbers::pi / 1.4,
         10.0f + 1000.0f * (std::sin(0.3f * static_cast<float>(std::numbers::pi / 1.4) + 1.2f) + 1.0f) / 2.0f,
         1.0f},
    };
    for (const auto& point : curve) {
        const LightMeterReader::Sample sample = LightMeterReader::SyntheticSample(point.t);
        EXPECT_NEAR(sample.lux, point.lux, 0.01f) << point.t;
        EXPECT_NEAR(sample.luma, point.luma, 0.0001f) << point.t;
    }
}

TEST_F(LightMeterReaderTest, MeasuresTheCameraAndTheLightSensor) {
    device.State().cameraLuma = 0.1f;
    device.State().ambientLux = 99.0f;
    LightMeterReader& reader = AddReader();
    EXPECT_TRUE(Engine::CameraFeed::IsRunning());
    engine.Frame();
    EXPECT_FLOAT_EQ(reader.LuxRaw(), 99.0f);
    EXPECT_FLOAT_EQ(reader.Luma01(), 0.1f);
    // With the default divisor 3 and weight 0.5, 99 lux gives log10(1 + 99) / 3 = 2/3. Half of
    // that plus half of the luma 0.1 is about 0.383.
    EXPECT_NEAR(reader.Ambient01(), 0.1f * 0.5f + (2.0f / 3.0f) * 0.5f, 1e-5f);

    // A bright light raises the level, covering the camera lowers it.
    const float before = reader.Ambient01();
    device.State().cameraLuma = 0.9f;
    device.State().ambientLux = 9999.0f;
    // The level follows smoothed values, so several frames pass and only the direction of the
    // change is compared.
    engine.Frames(5);
    EXPECT_GT(reader.Ambient01(), before);
    const float bright = reader.Ambient01();
    device.State().cameraLuma = 0.0f;
    device.State().ambientLux = 0.0f;
    engine.Frames(5);
    EXPECT_LT(reader.Ambient01(), bright);
}

TEST_F(LightMeterReaderTest, AMissingSensorStaysAbsentWhileTheCameraMeasures) {
    device.State().cameraLuma = 0.4f;
    LightMeterReader& reader = AddReader();
    engine.Frame();
    EXPECT_FLOAT_EQ(reader.LuxRaw(), -1.0f);
    EXPECT_FLOAT_EQ(reader.LuxEMA(), -1.0f);
    EXPECT_FLOAT_EQ(reader.Luma01(), 0.4f);
    // A missing lux is left out and not counted as zero. Weighted in as zero at the default 0.5,
    // it would pull the level down to 0.2.
    EXPECT_FLOAT_EQ(reader.Ambient01(), 0.4f) << "the level rests on the luma alone";
}

TEST_F(LightMeterReaderTest, AStandInFrameLeavesNoLuxBehindOnceOnlyTheCameraMeasures) {
    LightMeterReader& reader = AddReader();
    engine.Frame();
    ASSERT_GT(reader.LuxEMA(), 0.0f) << "no reading at all: the stand-in curve";
    device.State().cameraLuma = 0.4f;
    engine.Frames(40);
    EXPECT_FLOAT_EQ(reader.LuxEMA(), -1.0f);
    EXPECT_NEAR(reader.Ambient01(), 0.4f, 1e-3f) << "the level rests on the luma alone";
}

TEST_F(LightMeterReaderTest, SmoothingFactorIsClampedAndDecidesHowFastAveragesFollow) {
    // The average ends at 0.2 + a * (0.6 - 0.2), with a limited to 0..1. A factor of 0.5 gives
    // 0.4, 3 counts as 1 and gives 0.6, and -1 counts as 0 and stays at 0.2.
    const struct {
        float alpha;
        float expected;
    } cases[] = {{0.0f, 0.2f}, {1.0f, 0.6f}, {0.5f, 0.4f}, {3.0f, 0.6f}, {-1.0f, 0.2f}};
    device.State().cameraLuma = 0.2f;
    LightMeterReader& reader = AddReader();
    for (const auto& c : cases) {
        reader.emaAlpha = c.alpha;
        // Clears the averages, so the next frame at 0.2 seeds them anew. Without it the last row,
        // whose factor counts as 0, would stay at the 0.6 left by the row before.
        reader.SwitchCamera(false);
        device.State().cameraLuma = 0.2f;
        engine.Frame();
        device.State().cameraLuma = 0.6f;
        engine.Frame();
        EXPECT_NEAR(reader.LumaEMA(), c.expected, 1e-5f) << c.alpha;
    }
}

TEST_F(LightMeterReaderTest, SwitchingCameraOrDisablingClearsEveryReading) {
    device.State().cameraLuma = 0.3f;
    device.State().ambientLux = 50.0f;
    LightMeterReader& reader = AddReader();
    engine.Frame();

    reader.SwitchCamera(true);
    EXPECT_TRUE(reader.useFrontCamera);
    EXPECT_TRUE(Engine::CameraFeed::IsFront());
    // Switching drops the sample but not the running state, so the reader is started and not ready
    // until the next frame.
    EXPECT_FALSE(reader.Ready());
    EXPECT_TRUE(reader.Started());
    ExpectNoReadings(reader);
    engine.Frame();
    EXPECT_TRUE(reader.Ready());
    EXPECT_FLOAT_EQ(reader.Luma01(), 0.3f);

    reader.SetEnabled(false);
    EXPECT_FALSE(reader.Started());
    EXPECT_FALSE(reader.Ready());
    EXPECT_FALSE(Engine::CameraFeed::IsRunning());
    ExpectNoReadings(reader);
    // Frames pass while the device still offers light and luma, to show that a disabled reader
    // takes up neither.
    engine.Frames(2);
    ExpectNoReadings(reader);

    reader.SetEnabled(true);
    // Enabling alone brings no old value back. The first readings come with the frame that
    // follows.
    ExpectNoReadings(reader);
    engine.Frame();
    EXPECT_FLOAT_EQ(reader.Luma01(), 0.3f);
    EXPECT_FLOAT_EQ(reader.LuxRaw(), 50.0f);
}

TEST_F(LightMeterReaderTest, CombinesLuxAndLuma) {
    // The weight is the share of the lux. For 99 lux and luma 0.4 it gives 0.5 * 2/3 + 0.5 * 0.4 =
    // 0.533, and with weight 1 the luma drops out. Results are held to 0..1: 1e9 lux would give 3
    // and counts as 1. Without lux and luma the result is -1.
    const struct {
        float divisor;
        float weight;
        float lux;
        float luma;
        float expected;
    } cases[] = {
        {3.0f, 0.5f, -1.0f, -1.0f, -1.0f},
        {3.0f, 0.5f, 99.0f, -1.0f, 2.0f / 3.0f},
        {3.0f, 0.5f, -1.0f, 0.4f, 0.4f},
        {3.0f, 0.5f, 99.0f, 0.4f, 0.2f + 1.0f / 3.0f},
        {3.0f, 1.0f, 99.0f, 0.4f, 2.0f / 3.0f},
        {3.0f, 0.5f, -1.0f, 1.5f, 1.0f},
        {3.0f, 0.5f, 1e9f, -1.0f, 1.0f},
        {0.0f, 0.5f, 9.0f, -1.0f, 1.0f},  // a zero divisor counts as 0.0001
        {0.0f, 0.5f, 0.0f, -1.0f, 0.0f},
    };
    LightMeterReader& reader = AddReader();
    for (const auto& c : cases) {
        // Combine takes divisor and weight from the fields at the call, so one reader serves all
        // rows without a frame between them.
        reader.luxLogDivisor = c.divisor;
        reader.luxWeight = c.weight;
        EXPECT_NEAR(reader.Combine(c.lux, c.luma), c.expected, 1e-5f)
            << c.divisor << " " << c.weight << " " << c.lux << " " << c.luma;
    }
}

// --- proximity --------------------------------------------------------------------------------

class ProximityReaderTest : public SensorReaderTest {
protected:
    ProximityReader& AddReader() {
        auto& reader = Engine::SceneObject::Create("Proximity").AddComponent<ProximityReader>();
        reader.onProximityStateChanged.Subscribe([this](bool near) { reports.push_back(near); });
        return reader;
    }
    std::vector<bool> reports;
};

TEST_F(ProximityReaderTest, ACoveredSensorIsReportedOnceAfterHoldingForTheHoldTime) {
    ProximityReader& reader = AddReader();
    EXPECT_TRUE(reader.isMonitoring);
    EXPECT_TRUE(Engine::Proximity::IsMonitoring());
    device.State().proximityNear = true;
    // After 0.25 s the new state is the target but not yet reported, and after 0.35 s it is, so
    // the default hold time lies between the two.
    engine.RunFor(0.25);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(reader.targetState);
    engine.RunFor(0.1);
    EXPECT_EQ(reports, std::vector<bool>{true});
    EXPECT_TRUE(reader.confirmedState);

    // Repeats the state that is already confirmed, this time through the callback, which takes its
    // state as text.
    reader.OnProximityStateChangedCallback("true");
    engine.RunFor(0.5);
    EXPECT_EQ(reports, std::vector<bool>{true}) << "a repeated state causes nothing";

    device.State().proximityNear = false;
    // Uncovering has to hold as well before it is reported, so the run is again longer than the
    // hold time.
    engine.RunFor(0.4);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST_F(ProximityReaderTest, AStateThatFlipsBackBeforeTheHoldTimeIsNeverReported) {
    ProximityReader& reader = AddReader();
    reader.OnProximityStateChangedCallback("true");
    engine.RunFor(0.1);
    reader.OnProximityStateChangedCallback("false");
    // Far longer than the hold time: neither the abandoned "true" nor the return to the confirmed
    // "false" may come out late.
    engine.RunFor(1.0);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(reader.confirmedState);
}

TEST_F(ProximityReaderTest, HoldTimeRunsOnRealTime) {
    ProximityReader& reader = AddReader();
    // With the time scale at 0 the scaled clock stands still, so a hold time counted on it would
    // never run out.
    Engine::Time::SetTimeScale(0.0f);
    reader.OnProximityStateChangedCallback("true");
    engine.RunFor(0.35);
    // The scale is set through a static call and not on the reader, so it is put back before the
    // check.
    Engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(ProximityReaderTest, IgnoresStatesWhileNotMonitoring) {
    ProximityReader& reader = AddReader();
    const struct {
        const char* name;
        // Lambdas without captures convert to plain function pointers, which lets a table row
        // carry the way to stop.
        void (*stop)(ProximityReader&);
    } stops[] = {
        {"disabled", [](ProximityReader& r) { r.SetEnabled(false); }},
        {"stopped", [](ProximityReader& r) { r.StopMonitoring(); }},
    };
    for (const auto& stop : stops) {
        stop.stop(reader);
        EXPECT_FALSE(reader.isMonitoring) << stop.name;
        reader.OnProximityStateChangedCallback("true");
        engine.RunFor(0.5);
        EXPECT_TRUE(reports.empty()) << stop.name;
        EXPECT_FALSE(reader.targetState) << stop.name;
        // Puts the reader back to monitoring after the disabled row, so that the next row has
        // something to stop.
        reader.SetEnabled(true);
    }
}

TEST_F(ProximityReaderTest, PausingStopsMonitoringAndReturningResumesIt) {
    ProximityReader& reader = AddReader();
    engine.Frame();
    device.State().appInBackground = true;
    engine.Frame();
    EXPECT_FALSE(reader.isMonitoring);
    device.State().appInBackground = false;
    engine.Frame();
    EXPECT_TRUE(reader.isMonitoring);
    EXPECT_TRUE(Engine::Proximity::IsMonitoring());
}

TEST_F(ProximityReaderTest, WithoutAReadingNothingIsEverReported) {
    // Two ways to have no reading: a sensor that has not given a value, and a device without a
    // sensor although its state says near. The rows must keep this order, because proximityNear is
    // not emptied again after the second one sets it.
    const struct { bool hasSensor; } devices[] = {{true}, {false}};
    for (const auto& d : devices) {
        device.State().hasProximitySensor = d.hasSensor;
        ProximityReader& reader = AddReader();
        EXPECT_EQ(reader.DeviceHasSensor(), d.hasSensor);
        if (!d.hasSensor) {
            device.State().proximityNear = true;
        }
        engine.RunFor(1.0);
        EXPECT_TRUE(reports.empty()) << d.hasSensor;
        // Removes the reader at once, so it cannot add to the shared reports while the next row
        // runs.
        Engine::DestroyImmediate(reader.GetSceneObject());
    }
}

// --- brightness -------------------------------------------------------------------------------

TEST_F(SensorReaderTest, BrightnessIsTheScreenBrightnessElseTheDesignerValue) {
    auto& reader = Engine::SceneObject::Create("Brightness").AddComponent<BrightnessReader>();
    // A screen brightness of 0 is a real value and must be returned as such. The designer value,
    // 0.5 by default, stands in only for an empty one.
    const struct {
        std::optional<float> screen;
        float expected;
    } cases[] = {{0.8f, 0.8f}, {0.0f, 0.0f}, {std::nullopt, 0.5f}};
    for (const auto& c : cases) {
        device.State().screenBrightness = c.screen;
        engine.Frame();
        EXPECT_FLOAT_EQ(reader.GetBrightness(), c.expected);
    }
    // The screen value is still empty from the last row and no frame runs here, so the getter has
    // to read the field directly.
    reader.testBrightness = 0.25f;
    EXPECT_FLOAT_EQ(reader.GetBrightness(), 0.25f);
}

}  // namespace
