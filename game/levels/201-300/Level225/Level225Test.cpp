/*
 * Plays the level through a harness that sets the microphone reading and the media volume and
 * presses keys. The tests check which targets burst, which sounds and haptics were recorded and
 * where the circle stands. They cover a full win, sounds too quiet to fire, a wave that hits
 * nothing, and play by keyboard alone. Each test opens its own level and lets time pass between
 * volume changes and sounds, because the circle needs time to reach its height.
 */
#include "game/levels/201-300/Level225/Level225.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/device/DeviceState.h"
#include "engine/device/HapticPreset.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelFinishStatus.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "tests/support/HapticsOn.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/TheComponent.h"

namespace {

using Plumwick::Levels::Level225;
using Plumwick::Levels::LevelFinishStatus;
using Plumwick::Testing::HapticsOn;
using Plumwick::Testing::LevelHarness;

constexpr int LEVEL_ID = 225;
constexpr const char* WAVE_SFX = "26_Static_Wrong";
constexpr const char* MOVE_SFX = "147_Move_Whoosh_Short";
// dBFS: a clap near the phone (100 dB SPL), the 85 dB trigger itself, and a quiet room (45 dB).
constexpr float CLAP = -20.0f;
// The level's trigger is a sound pressure level while the simulated microphone reads dBFS;
// subtracting the full-scale level converts one to the other, giving -35 dBFS.
constexpr float TRIGGER_DBFS = 85.0f - MicLevelReader::FULL_SCALE_SPL;
constexpr float ROOM = -75.0f;
// Longer than a wave's travel (0.6 s) and the circle's settling.
constexpr double WAVE_SECONDS = 0.9;

Level225& LevelOf() {
    return Plumwick::Testing::TheComponent<Level225>();
}

// The circle's height at a volume.
float HeightAt(float volume) {
    // Volume 0.5 on the built track gives -3.8 + 6.0 * 0.5 = -0.8.
    return LevelOf()._minY + (LevelOf()._maxY - LevelOf()._minY) * volume;
}

float CircleY(LevelHarness& harness) {
    return harness.Get("Circle").GetTransform().Position().y;
}

// One flag per target in scene order, that is for volumes 0.9, 0.4, 0.4 and 0.1.
std::vector<bool> Burst() {
    std::vector<bool> burst;
    for (const Level225::TargetObject& target : LevelOf()._targetObjects) {
        burst.push_back(target.IsDestroyed);
    }
    return burst;
}

// The phone's volume keys, then time for the circle to get there.
void SetVolume(LevelHarness& harness, float volume) {
    harness.Device().mediaVolume = volume;
    harness.RunFor(0.5);
}

// One frame of a sound at the microphone, then the room again until the wave has ended.
void Hear(LevelHarness& harness, float dbfs) {
    // A single loud frame is enough, since a wave runs on by itself once fired. The room level has
    // to be back before the wave ends, or a second wave would follow within the same call.
    harness.Device().microphoneDbfs = dbfs;
    harness.Frames(1);
    harness.Device().microphoneDbfs = ROOM;
    harness.RunFor(WAVE_SECONDS);
}

// The readings are set at boot so that the level opens in silence at a known volume of one half.
LevelHarness::Options InAQuietRoom() {
    LevelHarness::Options options = LevelHarness::Level(LEVEL_ID);
    options.deviceAtBoot = [](Engine::DeviceState& device) {
        device.microphoneDbfs = ROOM;
        device.mediaVolume = 0.5f;
    };
    return options;
}

TEST(Level225Test, LoudSoundsAtEveryTargetsHeightBurstThemAllAndWin) {
    LevelHarness harness(InAQuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    HapticsOn haptics;
    harness.RunFor(0.5);
    EXPECT_NEAR(CircleY(harness), HeightAt(0.5f), 1e-3f) << "half volume is the middle of the track";

    SetVolume(harness, 0.9f);
    EXPECT_NEAR(CircleY(harness), HeightAt(0.9f), 0.01f);
    Hear(harness, CLAP);
    EXPECT_EQ(Burst(), (std::vector<bool>{true, false, false, false}));
    EXPECT_FALSE(harness.Get("Target1").GetComponent<Engine::SpriteRenderer>()->Enabled());

    SetVolume(harness, 0.4f);
    // A reading exactly at the trigger must fire too, not just one above it.
    Hear(harness, TRIGGER_DBFS);
    EXPECT_EQ(Burst(), (std::vector<bool>{true, true, true, false}))
        << "one wave, both targets at its height";
    EXPECT_EQ(harness.FinishStatus(), std::nullopt);

    SetVolume(harness, 0.1f);
    Hear(harness, CLAP);
    EXPECT_TRUE(LevelOf().IsLevelCompleted());
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WAVE_SFX).size(), 3u);
    // Counts one preset only, so other haptics of the level do not disturb the sum.
    size_t rigid = 0;
    for (const auto& call : haptics.calls.Calls()) {
        rigid += call.preset == Engine::HapticPreset::RigidImpact ? 1 : 0;
    }
    EXPECT_EQ(rigid, 3u) << "one per wave";
    EXPECT_EQ(harness.RunUntilFinished(5.0), LevelFinishStatus::Success);
}

TEST(Level225Test, RoomNoiseAndASoundJustUnderTheTriggerFireNothing) {
    LevelHarness harness(InAQuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    SetVolume(harness, 0.9f);
    // The last value is 0.1 dB short of the trigger, which pins the threshold from below.
    for (const float dbfs : {ROOM, -50.0f, TRIGGER_DBFS - 0.1f}) {
        harness.Device().microphoneDbfs = dbfs;
        harness.RunFor(1.0);
        EXPECT_FALSE(LevelOf().IsShooting()) << dbfs << " dBFS";
    }
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WAVE_SFX).size(), 0u);
    EXPECT_EQ(Burst(), (std::vector<bool>{false, false, false, false}));
}

// At volume 0.5 the circle stands at -0.8. The nearest targets are at -1.4, a distance of 0.6 and
// so just outside the hit reach of 0.5.
TEST(Level225Test, AWaveAtAnEmptyHeightPassesAndTheNextOneMayFire) {
    LevelHarness harness(InAQuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    // Half volume: the circle stands between the targets.
    harness.Device().microphoneDbfs = CLAP;
    harness.Frames(1);
    EXPECT_TRUE(LevelOf().IsShooting());
    const float heldY = CircleY(harness);
    harness.Device().mediaVolume = 0.9f;
    // Half of the wave's 0.6 s travel, with the microphone still loud and the volume already
    // changed, so both must be ignored at this moment.
    harness.RunFor(0.3);
    EXPECT_FLOAT_EQ(CircleY(harness), heldY) << "the circle holds its height while a wave travels";
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(WAVE_SFX).size(), 1u) << "a loud reading mid-wave is ignored";
    harness.Device().microphoneDbfs = ROOM;
    harness.RunFor(WAVE_SECONDS);
    EXPECT_FALSE(LevelOf().IsShooting());
    EXPECT_EQ(Burst(), (std::vector<bool>{false, false, false, false}));
    for (const Engine::Ref<Engine::SpriteRenderer>& sonic : LevelOf()._sonicSprites) {
        EXPECT_EQ(sonic->GetColor().a, 0.0f) << "cleared at the wave's end";
    }
    // The volume of 0.9 was set during the first wave, so this one leaves from 1.6 and bursts the
    // first target only.
    Hear(harness, CLAP);
    EXPECT_EQ(Burst(), (std::vector<bool>{true, false, false, false}))
        << "the volume moved the circle meanwhile";
}

TEST(Level225Test, ArrowKeysStepTheVolumeWithinItsRangeAndSpaceFires) {
    LevelHarness harness(InAQuietRoom());
    ASSERT_TRUE(harness.LevelOpen());
    harness.RunFor(0.5);
    Engine::Audio::Silent().ClearRecord();
    // Four steps of 0.1 lead from the starting 0.5 to 0.9.
    for (int i = 0; i < 4; ++i) {
        harness.PressKey(static_cast<int>(Engine::KeyCode::UpArrow));
    }
    EXPECT_NEAR(LevelOf().CurrentVolume(), 0.9f, 1e-4f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(MOVE_SFX).size(), 1u)
        << "steps closer than 0.15 s share one sound";
    harness.RunFor(0.5);
    harness.PressKey(static_cast<int>(Engine::KeyCode::Space));
    harness.RunFor(WAVE_SECONDS);
    EXPECT_EQ(Burst(), (std::vector<bool>{true, false, false, false}));

    // Nine steps bring 0.9 down to 0 and the other three push against the limit. Those three still
    // sound, so with the one sound from the upward steps the total is 12 + 1 = 13.
    for (int i = 0; i < 12; ++i) {
        harness.PressKey(static_cast<int>(Engine::KeyCode::DownArrow));
        harness.RunFor(0.2);
    }
    EXPECT_EQ(LevelOf().CurrentVolume(), 0.0f) << "a step down at 0 keeps 0";
    EXPECT_NEAR(CircleY(harness), LevelOf()._minY, 0.01f);
    EXPECT_EQ(Engine::Audio::Silent().PlaysOf(MOVE_SFX).size(), 13u) << "steps 0.2 s apart each sound";
}

}  // namespace
