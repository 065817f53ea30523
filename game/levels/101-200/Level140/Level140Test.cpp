/*
 * Plays the battery level through a harness whose device state the tests set directly, both before
 * the level opens and while it runs. Some tests let the real cable and particles do the filling;
 * others invoke the hit event themselves to control the exact count. Waiting times are picked
 * around the level's own durations, so changing those can break a test whose logic still holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/levels/101-200/Level140/Level140.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/kit/trace/ParticleFillListener.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Engine::BatteryStatus;
using Plumwick::Levels::Level140;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 140;
// Spelled out here, so a renamed default in Level140 shows up as a failing count.
constexpr const char* STATIC_LOOP = "8_Static_Loop";
constexpr const char* UNPLUG_SFX = "126_Spark_Electricity_2";
constexpr const char* PLUG_IN_SFX = "140_Sequence_Charging";

// Looked up afresh on each call, because a new harness brings a new level and a kept reference
// would point at the old one. It needs an open harness.
Level140& LevelOf() {
    return Plumwick::Testing::TheComponent<Level140>();
}

// What the player sees, which trails TargetFillAmount while a tween runs.
float Fill() {
    return LevelOf().fillImage->FillAmount();
}

// One test opens a harness per pass and expects a single play in each, so the counts have to begin
// anew with the harness.
size_t PlaysOf(const char* group) {
    return Engine::Audio::Silent().PlaysOf(group).size();
}

bool CableShown() {
    return LevelOf().chargingParent->GetSceneObject().ActiveInHierarchy();
}

// One particle reaching the battery, as the particle trigger reports it.
void ParticleArrives() {
    // Goes round emission and colliders, which lets a test deliver an exact number of hits.
    LevelOf().particleListener->OnParticleHit.Invoke();
}

// The status has to be in place before the level starts, since Level140 chooses its mode once, in
// Start.
LevelHarness::Options StartingWith(BatteryStatus status) {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [status](Engine::DeviceState& device) { device.batteryStatus = status; };
    return options;
}

TEST(Level140Test, PluggingInSendsParticlesThatFillTheBatteryAndWin) {
    LevelHarness harness(StartingWith(BatteryStatus::Discharging));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    EXPECT_FALSE(LevelOf().StartedAsCharging());
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(CableShown());
    EXPECT_EQ(harness.Get("QuestionText").GetComponent<LevelText>()->ShowingTextIndex(), 0);
    EXPECT_EQ(harness.Get("QuestionText").GetComponent<Engine::UIText>()->Text(), "Charge the battery.");
    EXPECT_EQ(PlaysOf(STATIC_LOOP), 0u);

    harness.Device().batteryStatus = BatteryStatus::Charging;
    // Within the cable's 0.5 s of travel: it is visible, but its particles must not have started.
    harness.RunFor(0.3);
    EXPECT_TRUE(CableShown());
    EXPECT_EQ(PlaysOf(PLUG_IN_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 1u);
    EXPECT_FALSE(LevelOf().chargingParticles->IsPlaying()) << "the particles wait for the cable to arrive";
    // Now 0.7 s after plugging in, past the cable's arrival.
    harness.RunFor(0.4);
    EXPECT_TRUE(LevelOf().chargingParticles->IsPlaying());
    // About 1.7 s of emission at 14 a second gives some 23 particles, or just under half the
    // battery, well clear of both limits below.
    harness.RunFor(1.5);
    const float partway = Fill();
    EXPECT_GT(partway, 0.1f);
    EXPECT_LT(partway, 1.0f);
    // Stops after ten seconds of level time, so a battery that does not fill fails the assertion
    // below instead of looping forever.
    for (int i = 0; i < 100 && !LevelOf().IsLevelCompleted(); ++i) {
        harness.RunFor(0.1);
    }
    ASSERT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level140Test, FiftyParticlesFillTheBattery) {
    LevelHarness harness(StartingWith(BatteryStatus::NotCharging));
    ASSERT_TRUE(harness.LevelOpen());
    harness.Device().batteryStatus = BatteryStatus::Charging;
    // Enough for Update to notice the charger. The cable is still on its way, so the hits up to
    // the first check come from the test alone.
    harness.Frames(2);
    for (int i = 0; i < 49; ++i) {
        ParticleArrives();
    }
    // Longer than the 0.2 s easing, so the gauge has settled at 49 x 0.02 = 0.98.
    harness.RunFor(0.3);
    EXPECT_NEAR(Fill(), 0.98f, 1e-4f);
    EXPECT_FALSE(LevelOf().IsLevelCompleted());
    ParticleArrives();
    // The target is full at once, but the level completes only when the gauge gets there, hence
    // the wait that follows.
    EXPECT_FLOAT_EQ(LevelOf().TargetFillAmount(), 1.0f);
    harness.RunFor(0.3);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    // Particles after the battery is full add nothing and finish nothing twice.
    ParticleArrives();
    EXPECT_FLOAT_EQ(LevelOf().TargetFillAmount(), 1.0f);
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level140Test, UnpluggingWhileChargingLosesTheProgressAndPluggingInAgainStartsFromNothing) {
    LevelHarness harness(StartingWith(BatteryStatus::Discharging));
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.Device().batteryStatus = BatteryStatus::Charging;
    // Half a second for the cable and about one more of emission, so there is progress to lose and
    // there are particles in flight to clear.
    harness.RunFor(1.5);
    ASSERT_GT(Fill(), 0.05f);
    ASSERT_GT(LevelOf().chargingParticles->ParticleCount(), 0);

    harness.Device().batteryStatus = BatteryStatus::Discharging;
    // One frame is enough, since hiding the cable, clearing the particles and resetting the target
    // happen in the same update.
    harness.Frames(1);
    EXPECT_FALSE(CableShown());
    EXPECT_FALSE(LevelOf().ActionTriggered());
    EXPECT_EQ(LevelOf().chargingParticles->ParticleCount(), 0);
    EXPECT_EQ(PlaysOf(UNPLUG_SFX), 1u);
    EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::RigidImpact), 2u) << "plugging in, then unplugging";
    harness.RunFor(0.15);
    EXPECT_FLOAT_EQ(Fill(), 0.0f) << "drained in 0.1 s";
    // Particles that arrive while unplugged add nothing.
    ParticleArrives();
    EXPECT_FLOAT_EQ(LevelOf().TargetFillAmount(), 0.0f);
    harness.RunFor(0.5);
    EXPECT_NEAR(LevelOf().bgImage->GetColor().r, LevelOf().notChargingColor.r, 1e-3f);

    harness.Device().batteryStatus = BatteryStatus::Charging;
    harness.Frames(2);
    // The second attempt starts from zero and does not resume the lost progress.
    EXPECT_FLOAT_EQ(LevelOf().TargetFillAmount(), 0.0f);
    EXPECT_EQ(PlaysOf(PLUG_IN_SFX), 2u);
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

TEST(Level140Test, AFullBatteryCountsAsPluggedInWhenCharging) {
    // An unknown status counts as not plugged in, so the level opens in charge mode.
    LevelHarness harness(StartingWith(BatteryStatus::Unknown));
    ASSERT_TRUE(harness.LevelOpen());
    EXPECT_FALSE(LevelOf().StartedAsCharging());
    harness.Device().batteryStatus = BatteryStatus::Full;
    EXPECT_EQ(harness.RunUntilFinished(10.0), LevelFinishStatus::Success);
}

// Plugged in at the start, charging or full: the battery is full and unplugging wins at once.
TEST(Level140Test, StartingPluggedInAsksToUnplugAndUnpluggingWins) {
    for (const BatteryStatus status : {BatteryStatus::Charging, BatteryStatus::Full}) {
        SCOPED_TRACE(static_cast<int>(status));
        // Made inside the loop, so that each status gets a level that starts with it.
        LevelHarness harness(StartingWith(status));
        ASSERT_TRUE(harness.LevelOpen());
        HapticsOn haptics;
        harness.RunFor(1.0);
        EXPECT_TRUE(LevelOf().StartedAsCharging());
        EXPECT_FLOAT_EQ(Fill(), 1.0f);
        EXPECT_TRUE(CableShown());
        EXPECT_TRUE(Engine::Audio::IsSoundGroupPlaying(STATIC_LOOP));
        EXPECT_EQ(harness.Get("QuestionText").GetComponent<LevelText>()->ShowingTextIndex(), 1);
        EXPECT_EQ(harness.Get("QuestionText").GetComponent<Engine::UIText>()->Text(), "Stop the charging.");
        // Particles count only in charge mode.
        ParticleArrives();
        // The gauge shows full here although the target is 0: discharge mode sets the image
        // directly.
        EXPECT_FLOAT_EQ(LevelOf().TargetFillAmount(), 0.0f);

        harness.Device().batteryStatus = BatteryStatus::Discharging;
        harness.Frames(1);
        EXPECT_TRUE(LevelOf().IsLevelCompleted());
        EXPECT_FALSE(Engine::Audio::IsSoundGroupPlaying(STATIC_LOOP));
        EXPECT_EQ(PlaysOf(UNPLUG_SFX), 1u);
        EXPECT_EQ(haptics.PresetCount(Engine::HapticPreset::Success), 1u);
        // The battery is no longer read once won.
        harness.Device().batteryStatus = BatteryStatus::Charging;
        harness.Frames(2);
        EXPECT_EQ(PlaysOf(PLUG_IN_SFX), 0u);
        // The win colour starts after 0.1 s and takes 0.5 s to blend in, so it has arrived by now.
        harness.RunFor(0.7);
        // Green goes from 0.73 while charging to 0.79 on winning, a gap of 0.06, so a tolerance of
        // 0.02 still tells the two apart.
        EXPECT_NEAR(LevelOf().frameImage->GetColor().g, LevelOf().winColor.g, 0.02f);
        EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
    }
}

}  // namespace
