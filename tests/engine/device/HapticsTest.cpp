/*
 * Drives the static haptics API and checks what reaches the backend behind it. Most tests install
 * a recording backend, which keeps each call in order with its kind and values, and compare its
 * last entry or its count. Others swap in the desktop backend and read the log, or check which
 * backend a headless run gets. The backend is global state, so the fixture puts the default one
 * back after each test.
 */
#include "engine/device/Haptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/device/DesktopHapticsBackend.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::HapticPreset;
using Engine::Haptics;
using Kind = Engine::RecordingHapticsBackend::Kind;

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        _recording = &Haptics::UseRecordingBackend();
        // The fallback preset is set outside the recording backend, so it is reset here lest one
        // test's choice reach the next.
        Haptics::SetFallbackPreset(HapticPreset::None);
    }
    void TearDown() override { Haptics::UseDefaultBackend(); }

    Plumwick::Testing::HeadlessEngine _engine;
    // Borrowed from Haptics and never deleted here; it is only used while the recording backend is
    // installed.
    Engine::RecordingHapticsBackend* _recording = nullptr;
};

TEST_F(HapticsTest, PresetsKeepTheirFixedValuesAndNamesAndArePlayedAsGiven) {
    struct Case {
        HapticPreset preset;
        int value;
        const char* name;
    };
    const Case cases[] = {
        {HapticPreset::Selection, 0, "Selection"},     {HapticPreset::Success, 1, "Success"},
        {HapticPreset::Warning, 2, "Warning"},         {HapticPreset::Failure, 3, "Failure"},
        {HapticPreset::LightImpact, 4, "LightImpact"}, {HapticPreset::MediumImpact, 5, "MediumImpact"},
        {HapticPreset::HeavyImpact, 6, "HeavyImpact"}, {HapticPreset::RigidImpact, 7, "RigidImpact"},
        {HapticPreset::SoftImpact, 8, "SoftImpact"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(static_cast<int>(c.preset), c.value);
        EXPECT_EQ(Engine::HapticPresetName(c.preset), c.name);
        Haptics::PlayPreset(c.preset);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(_recording->Calls().empty());
        EXPECT_EQ(_recording->Calls().back().kind, Kind::Preset);
        EXPECT_EQ(_recording->Calls().back().preset, c.preset);
    }
    // The list is never cleared in the loop, so nine presets must have left exactly nine calls,
    // one each.
    EXPECT_EQ(_recording->Calls().size(), std::size(cases));
}

TEST_F(HapticsTest, NonePlaysNothing) {
    EXPECT_EQ(static_cast<int>(HapticPreset::None), -1);
    Haptics::PlayPreset(HapticPreset::None);
    EXPECT_TRUE(_recording->Calls().empty());
}

TEST_F(HapticsTest, ContinuousVibrationRunsForItsDurationOnTheEngineClock) {
    Haptics::PlayContinuous(0.3f, 0.3f, 0.7f);
    ASSERT_EQ(_recording->Calls().size(), 1u);
    const auto& call = _recording->Calls().front();
    EXPECT_EQ(call.kind, Kind::Continuous);
    EXPECT_FLOAT_EQ(call.amplitude, 0.3f);
    EXPECT_FLOAT_EQ(call.frequency, 0.3f);
    EXPECT_FLOAT_EQ(call.seconds, 0.7f);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    // 0.6 s of the 0.7 s have passed, so it still runs; the next 0.1 s reaches the end and stops
    // it. No real waiting is involved.
    _engine.Frame(0.6);
    EXPECT_TRUE(Haptics::IsContinuousPlaying());
    _engine.Frame(0.1);
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
}

TEST_F(HapticsTest, StopAlwaysStopsARunningVibration) {
    // A minute long and with no frame run, so only Stop can end it.
    Haptics::PlayContinuous(0.5f, 0.5f, 60.0f);
    Haptics::Stop();
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
    EXPECT_EQ(_recording->Calls().back().kind, Kind::Stop);
    Haptics::Stop();
    // The three calls are the continuous one and the two stops.
    EXPECT_EQ(_recording->Calls().size(), 3u) << "a stop with nothing running still reaches the device";
}

TEST_F(HapticsTest, ADeviceWithoutContinuousVibrationPlaysTheFallbackPreset) {
    _recording->supportsContinuous = false;
    Haptics::SetFallbackPreset(HapticPreset::SoftImpact);
    Haptics::PlayContinuous(0.5f, 0.5f, 1.0f);
    // The preset takes the place of the vibration: one call in all, not a refused continuous call
    // followed by a preset.
    ASSERT_EQ(_recording->Calls().size(), 1u);
    EXPECT_EQ(_recording->Calls().front().kind, Kind::Preset);
    EXPECT_EQ(_recording->Calls().front().preset, HapticPreset::SoftImpact);
    EXPECT_FALSE(Haptics::IsContinuousPlaying());
}

TEST_F(HapticsTest, AmplitudeAndFrequencyAreClampedAndABadDurationThrows) {
    // Both values are held to the range 0 to 1: 1.5 becomes 1 and -0.5 becomes 0, without a throw.
    Haptics::PlayContinuous(1.5f, -0.5f, 1.0f);
    EXPECT_FLOAT_EQ(_recording->Calls().back().amplitude, 1.0f);
    EXPECT_FLOAT_EQ(_recording->Calls().back().frequency, 0.0f);
    Haptics::PlayContinuous(0.5f, 0.5f, 0.0f);
    // The one call counted is the clamped one above.
    EXPECT_EQ(_recording->Calls().size(), 1u) << "zero seconds plays nothing";
    EXPECT_THROW(Haptics::PlayContinuous(0.5f, 0.5f, -1.0f), std::invalid_argument);
    EXPECT_THROW(Haptics::PlayContinuous(0.5f, 0.5f, INFINITY), std::invalid_argument);
}

TEST_F(HapticsTest, TheDesktopBackendLogsEachVibration) {
    Plumwick::Testing::CapturingLogSink log;
    // From here the calls go to the desktop backend, so the log is checked and _recording is left
    // alone.
    Haptics::UseDesktopBackend();
    Haptics::PlayPreset(HapticPreset::Warning);
    Haptics::PlayContinuous(0.4f, 0.4f, 60.0f);
    Haptics::Stop();
    EXPECT_TRUE(log.Contains("Haptics: preset Warning"));
    EXPECT_TRUE(log.Contains("Haptics: continuous amplitude 0.40 frequency 0.40 for 60.00 s"));
    EXPECT_TRUE(log.Contains("Haptics: stop"));
}

// Does without the fixture, whose SetUp installs the recording backend itself and would leave
// nothing to prove about the default.
TEST(HapticsBackend, AHeadlessRunRecordsByDefault) {
    Plumwick::Testing::HeadlessEngine engine;
    Haptics::UseDefaultBackend();
    EXPECT_NE(dynamic_cast<Engine::RecordingHapticsBackend*>(&Haptics::Backend()), nullptr);
}

}  // namespace
