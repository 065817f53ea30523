/*
 * Gates vibration on one static switch and turns gameplay sound events into presets or a short
 * continuous pulse. InitAsync fills the switch from the settings record, which has to be handed
 * over first; ReverseHapticStatus later flips it and saves it through the same record. OnEnable
 * subscribes the handlers, and they play through PlayPreset or PlayContinuousHaptic, so the switch
 * is checked there and not in the handlers. Switch and record are static: instances share them,
 * and they outlast any one component.
 */
#include "game/common/Managers/HapticManager.h"

#include <stdexcept>
#include <utility>

#include "engine/device/Haptics.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Managers/ISettingsRecordAccess.h"

using Plumwick::GameEvents::GameplayEvents;

bool HapticManager::HapticStatus() {
    if (!s_hapticStatus.has_value()) {
        throw std::logic_error("HapticManager: the haptic status is read before InitAsync has completed");
    }
    return *s_hapticStatus;
}

void HapticManager::ReverseHapticStatus() {
    SetHapticStatus(!HapticStatus());
}

void HapticManager::SetSettingsRecord(std::shared_ptr<Plumwick::ISettingsRecordAccess> settingsRecord) {
    s_settingsRecord = std::move(settingsRecord);
}

void HapticManager::ResetForTests() {
    s_hapticStatus.reset();
    s_settingsRecord.reset();
}

void HapticManager::SetHapticStatus(bool isEnabled) {
    // Stored before the save starts, so the next play call already follows the new value without
    // waiting for the record.
    s_hapticStatus = isEnabled;
    if (!s_settingsRecord) {
        throw std::logic_error("HapticManager: no settings record to save the haptic status in");
    }
    // The record logs its own failures; the switch keeps the new value either way.
    s_settingsRecord
        ->SaveAsync([isEnabled](Plumwick::ShellSettingsValues& values) { values.HapticsEnabled = isEnabled; })
        .Forget();
}

// Has to finish before the first play, stop or subscribed event, because all of these ask
// HapticStatus, which throws while the switch is unset. The switch stays unset during the await
// and is filled only once the read has returned.
Engine::Task<> HapticManager::InitAsync() {
    if (!s_settingsRecord) {
        throw std::logic_error("HapticManager: InitAsync needs the settings record");
    }
    Engine::Task<Plumwick::ShellSettingsValues> read = s_settingsRecord->ReadAsync();
    const Plumwick::ShellSettingsValues values = co_await read;
    s_hapticStatus = values.HapticsEnabled;
}

void HapticManager::PlayPreset(HapticPresetType presetType) {
    if (HapticStatus()) {
        Engine::Haptics::PlayPreset(presetType);
    }
}

void HapticManager::PlayContinuousHaptic(float intensity, float sharpness, float duration,
                                         HapticPresetType presetType) {
    if (!HapticStatus()) {
        return;
    }
    // The fallback goes in first, so that it is already in place when PlayContinuous finds that
    // the device needs it.
    Engine::Haptics::SetFallbackPreset(presetType);
    Engine::Haptics::PlayContinuous(intensity, sharpness, duration);
}

void HapticManager::StopContinuousHaptic() {
    if (HapticStatus()) {
        Engine::Haptics::Stop();
    }
}

// A new cue needs a handler and a line here; the handler's parameter type tells which event it
// answers.
void HapticManager::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnEndLevelColorsChanged);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnFireworkAnimationStarted);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnHintOpened);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnPanelOpened);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnPanelClosed);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnLevelSelectPanelOpened);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnLevelSelectPanelClosed);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnUIButtonClicked);
    ListenWhileEnabled<GameplayEvents>(&HapticManager::OnIngameGreenButtonClicked);
}

void HapticManager::OnEndLevelColorsChanged(const SoundEvents::EndLevelColorsChangedEvent&) {
    // Intensity 0.3, sharpness 0.3 and duration 0.7, with Selection as the fallback preset.
    PlayContinuousHaptic(0.3f, 0.3f, 0.7f, HapticPresetType::Selection);
}

void HapticManager::OnFireworkAnimationStarted(const SoundEvents::FireworkAnimationStartedEvent&) {
    PlayPreset(HapticPresetType::Success);
}

void HapticManager::OnHintOpened(const SoundEvents::HintOpenedEvent&) {
    PlayPreset(HapticPresetType::Warning);
}

void HapticManager::OnPanelOpened(const SoundEvents::PanelOpenedEvent&) {
    PlayPreset(HapticPresetType::LightImpact);
}

void HapticManager::OnPanelClosed(const SoundEvents::PanelClosedEvent&) {
    PlayPreset(HapticPresetType::LightImpact);
}

void HapticManager::OnLevelSelectPanelOpened(const SoundEvents::LevelSelectPanelOpenedEvent&) {
    PlayPreset(HapticPresetType::LightImpact);
}

void HapticManager::OnLevelSelectPanelClosed(const SoundEvents::LevelSelectPanelClosedEvent&) {
    PlayPreset(HapticPresetType::LightImpact);
}

void HapticManager::OnUIButtonClicked(const SoundEvents::UIButtonClickedEvent&) {
    PlayPreset(HapticPresetType::SoftImpact);
}

void HapticManager::OnIngameGreenButtonClicked(const SoundEvents::IngameGreenButtonClicked&) {
    PlayPreset(HapticPresetType::SoftImpact);
}
