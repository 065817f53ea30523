/*
 * Checks how haptic calls and gameplay events become vibrations, and when the stored switch holds
 * them back. Boot writes the switch into a fake settings record, adds the manager to a scene
 * object and runs its initialisation, which has to come before playing, stopping or reading the
 * switch. SoundCues pairs gameplay events with the backend call each should cause, and the tests
 * raise them and compare what the recording backend noted. The switch and the record are reached
 * through static calls, so the fixture resets them around each test.
 */
#include "game/common/Managers/HapticManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/device/Haptics.h"
#include "engine/device/RecordingHapticsBackend.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/GameplayEvents.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::HapticPreset;
using Engine::RecordingHapticsBackend;
using Plumwick::GameEvents::GameplayEvents;
using Events = Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Kind = RecordingHapticsBackend::Kind;

// Googletest builds a new fixture for each test and initialises its members in declaration order,
// so the log sink, the engine and the recording backend are all in place before SetUp runs. They
// are destroyed only after TearDown.
class HapticManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests run before this one in the process may have read or switched the haptics on.
        HapticManager::ResetForTests();
        // Handed over before a test adds a manager, because InitAsync, called from Boot, must find
        // the switch in this record.
        HapticManager::SetSettingsRecord(_record);
    }
    void TearDown() override {
        HapticManager::ResetForTests();
        // The backend is process-wide, so it is put back for tests outside this fixture. Do not
        // use _haptics after this call.
        Engine::Haptics::UseDefaultBackend();
    }

    // Sets the stored switch first and initialises afterwards, since a value written later would
    // not be the one the manager starts with. No frame is run here, so the initialisation has to
    // finish within the call.
    HapticManager& Boot(bool hapticsEnabled) {
        _record->stored.HapticsEnabled = hapticsEnabled;
        HapticManager& manager = Engine::SceneObject::Create("Services").AddComponent<HapticManager>();
        const Engine::Task<> init = manager.InitAsync();
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a reference.
        EXPECT_TRUE(init.IsCompletedSuccessfully());
        return manager;
    }

    Plumwick::Testing::CapturingLogSink _log;
    Plumwick::Testing::HeadlessEngine _engine;
    std::shared_ptr<Plumwick::Testing::FakeSettingsRecord> _record =
        std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
    // The initialiser also installs the backend, so this line is what makes the engine record
    // calls. The fixture only holds a reference to it.
    RecordingHapticsBackend& _haptics = Engine::Haptics::UseRecordingBackend();
};

// The event is wrapped in a function so that a test decides when it is raised, for instance after
// clearing the recorded calls.
struct SoundCue {
    const char* name;
    std::function<void()> raise;
    RecordingHapticsBackend::Call expected;
};

// A preset cue names only the kind and the preset, so the other fields of its expected call keep
// their defaults and are compared as such. The first cue is the one continuous vibration: its
// preset is None, because the fallback preset is set on Engine::Haptics and not recorded in the
// call.
std::vector<SoundCue> SoundCues() {
    const auto preset = [](HapticPreset p) { return RecordingHapticsBackend::Call{Kind::Preset, p}; };
    return {
        {"EndLevelColorsChanged",
         [] { GameplayEvents::Raise(Events::EndLevelColorsChangedEvent{}); },
         {Kind::Continuous, HapticPreset::None, 0.3f, 0.3f, 0.7f}},
        {"FireworkAnimationStarted", [] { GameplayEvents::Raise(Events::FireworkAnimationStartedEvent{}); },
         preset(HapticPreset::Success)},
        {"HintOpened", [] { GameplayEvents::Raise(Events::HintOpenedEvent{}); },
         preset(HapticPreset::Warning)},
        {"PanelOpened", [] { GameplayEvents::Raise(Events::PanelOpenedEvent{}); },
         preset(HapticPreset::LightImpact)},
        {"PanelClosed", [] { GameplayEvents::Raise(Events::PanelClosedEvent{}); },
         preset(HapticPreset::LightImpact)},
        {"LevelSelectPanelOpened", [] { GameplayEvents::Raise(Events::LevelSelectPanelOpenedEvent{}); },
         preset(HapticPreset::LightImpact)},
        {"LevelSelectPanelClosed", [] { GameplayEvents::Raise(Events::LevelSelectPanelClosedEvent{}); },
         preset(HapticPreset::LightImpact)},
        {"UIButtonClicked", [] { GameplayEvents::Raise(Events::UIButtonClickedEvent{}); },
         preset(HapticPreset::SoftImpact)},
        {"IngameGreenButtonClicked", [] { GameplayEvents::Raise(Events::IngameGreenButtonClicked{}); },
         preset(HapticPreset::SoftImpact)},
    };
}

// The component exists but InitAsync was not called. Besides throwing, the calls must leave no
// trace: the reversal may not save before it fails, and nothing may reach the backend.
TEST_F(HapticManagerTest, EverySwitchReadPlayAndStopFailsBeforeInit) {
    HapticManager& manager = Engine::SceneObject::Create("Services").AddComponent<HapticManager>();
    EXPECT_THROW(HapticManager::HapticStatus(), std::logic_error);
    EXPECT_THROW(HapticManager::ReverseHapticStatus(), std::logic_error);
    EXPECT_THROW(manager.PlayPreset(HapticPresetType::Success), std::logic_error);
    EXPECT_THROW(manager.PlayContinuousHaptic(0.5f, 0.5f, 1.0f, HapticPresetType::LightImpact),
                 std::logic_error);
    EXPECT_THROW(manager.StopContinuousHaptic(), std::logic_error);
    EXPECT_TRUE(_haptics.Calls().empty());
    EXPECT_EQ(_record->saves, 0);
}

TEST_F(HapticManagerTest, ANewPlayerHasHapticsOffAndNothingPlays) {
    // Takes the switch from default-constructed settings, so the test follows the real default for
    // a new player instead of a value repeated here.
    HapticManager& manager = Boot(Plumwick::ShellSettingsValues{}.HapticsEnabled);
    EXPECT_FALSE(HapticManager::HapticStatus());
    // RigidImpact serves as a marker. No cue or call below asks for it as a fallback, so finding
    // it unchanged at the end shows that a switched-off manager does not touch the fallback preset
    // either.
    Engine::Haptics::SetFallbackPreset(HapticPreset::RigidImpact);
    for (const SoundCue& cue : SoundCues()) {
        cue.raise();
    }
    manager.PlayPreset(HapticPresetType::Success);
    manager.PlayContinuousHaptic(0.5f, 0.5f, 60.0f, HapticPresetType::SoftImpact);
    manager.StopContinuousHaptic();
    EXPECT_TRUE(_haptics.Calls().empty());
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), HapticPreset::RigidImpact);
    EXPECT_EQ(_record->saves, 0);
}

TEST_F(HapticManagerTest, WithTheSwitchOnEachSoundCueGetsItsHaptic) {
    Boot(true);
    for (const SoundCue& cue : SoundCues()) {
        _haptics.Clear();
        cue.raise();
        // Stops the test when nothing was recorded, since reading element 0 of an empty list is
        // undefined. The Clear above makes that element this cue's own call.
        ASSERT_EQ(_haptics.Calls().size(), 1u) << cue.name;
        const auto& call = _haptics.Calls()[0];
        EXPECT_EQ(call.kind, cue.expected.kind) << cue.name;
        EXPECT_EQ(call.preset, cue.expected.preset) << cue.name;
        EXPECT_FLOAT_EQ(call.amplitude, cue.expected.amplitude) << cue.name;
        EXPECT_FLOAT_EQ(call.frequency, cue.expected.frequency) << cue.name;
        EXPECT_FLOAT_EQ(call.seconds, cue.expected.seconds) << cue.name;
    }
    // The end-of-level vibration falls back to a selection tick.
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), HapticPreset::Selection);
}

TEST_F(HapticManagerTest, ADisabledManagerNoLongerAnswersSoundCues) {
    HapticManager& manager = Boot(true);
    manager.SetEnabled(false);
    for (const SoundCue& cue : SoundCues()) {
        cue.raise();
    }
    EXPECT_TRUE(_haptics.Calls().empty());
    manager.SetEnabled(true);
    GameplayEvents::Raise(Events::UIButtonClickedEvent{});
    // Exactly one call also shows that enabling again did not subscribe the handler twice.
    EXPECT_EQ(_haptics.Calls().size(), 1u);
}

TEST_F(HapticManagerTest, ReversingTheSwitchSavesItAndPlaysNothingByItself) {
    HapticManager& manager = Boot(false);
    HapticManager::ReverseHapticStatus();
    EXPECT_TRUE(HapticManager::HapticStatus());
    EXPECT_TRUE(_record->stored.HapticsEnabled);
    EXPECT_EQ(_record->saves, 1);
    EXPECT_TRUE(_haptics.Calls().empty());

    manager.PlayPreset(HapticPresetType::RigidImpact);
    ASSERT_EQ(_haptics.Calls().size(), 1u);
    EXPECT_EQ(_haptics.Calls()[0].preset, HapticPreset::RigidImpact);

    HapticManager::ReverseHapticStatus();
    EXPECT_FALSE(HapticManager::HapticStatus());
    EXPECT_FALSE(_record->stored.HapticsEnabled);
    EXPECT_EQ(_record->saves, 2);
    // Still the single call from PlayPreset above: switching off sends no stop to the backend.
    EXPECT_EQ(_haptics.Calls().size(), 1u);
}

TEST_F(HapticManagerTest, AFailedSaveKeepsTheNewSwitchInMemory) {
    Boot(false);
    _record->failSaves = true;
    HapticManager::ReverseHapticStatus();
    // The failure does not escape ReverseHapticStatus and the switch is not rolled back, so the
    // player's choice holds while the manager runs.
    EXPECT_TRUE(HapticManager::HapticStatus());
}

TEST_F(HapticManagerTest, TurningTheSwitchOffLeavesARunningVibrationToItsEnd) {
    HapticManager& manager = Boot(true);
    // Sixty seconds is far longer than the test takes, so the vibration cannot run out by itself
    // and blur the checks below.
    manager.PlayContinuousHaptic(0.5f, 0.5f, 60.0f, HapticPresetType::SoftImpact);
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), HapticPreset::SoftImpact);
    ASSERT_TRUE(Engine::Haptics::IsContinuousPlaying());

    HapticManager::ReverseHapticStatus();
    // With the switch off the stop request is dropped just like the play request after it, so the
    // backend still has one call and the fallback stays SoftImpact, not LightImpact. Once the
    // switch is on again, the same stop goes through.
    manager.StopContinuousHaptic();
    manager.PlayContinuousHaptic(0.4f, 0.4f, 60.0f, HapticPresetType::LightImpact);
    EXPECT_TRUE(Engine::Haptics::IsContinuousPlaying());
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), HapticPreset::SoftImpact);
    ASSERT_EQ(_haptics.Calls().size(), 1u);
    EXPECT_EQ(_haptics.Calls()[0].kind, Kind::Continuous);

    HapticManager::ReverseHapticStatus();
    manager.StopContinuousHaptic();
    EXPECT_FALSE(Engine::Haptics::IsContinuousPlaying());
    EXPECT_EQ(_haptics.Calls().back().kind, Kind::Stop);
}

}  // namespace
