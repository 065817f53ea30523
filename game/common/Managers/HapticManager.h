#pragma once

#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/HapticPresetType.h"

namespace Plumwick {
class ISettingsRecordAccess;
}

// The game's one vibration service: plays only while the player's haptics switch is on, and
// answers the UI sound cues with a vibration. Main thread.
class HapticManager final : public Engine::Component {
public:
    using SoundEvents = Plumwick::GameEvents::Gameplay::SoundEventContainer;

    // The switch; std::logic_error before InitAsync has read it.
    static bool HapticStatus();
    // The only writer of the switch: stores it and saves it, playing and stopping nothing.
    static void ReverseHapticStatus();

    // Where the switch is kept, until the service locator hands over the settings record.
    static void SetSettingsRecord(std::shared_ptr<Plumwick::ISettingsRecordAccess> settingsRecord);
    // Forgets the switch and the record.
    static void ResetForTests();

    // Reads the switch from the settings record; saves and plays nothing.
    Engine::Task<> InitAsync();

    void PlayPreset(HapticPresetType presetType);
    // A constant vibration; devices that cannot play one play presetType instead.
    void PlayContinuousHaptic(float intensity, float sharpness, float duration, HapticPresetType presetType);
    void StopContinuousHaptic();

protected:
    void OnEnable() override;

private:
    static void SetHapticStatus(bool isEnabled);

    void OnEndLevelColorsChanged(const SoundEvents::EndLevelColorsChangedEvent& gameEvent);
    void OnFireworkAnimationStarted(const SoundEvents::FireworkAnimationStartedEvent& gameEvent);
    void OnHintOpened(const SoundEvents::HintOpenedEvent& gameEvent);
    void OnPanelOpened(const SoundEvents::PanelOpenedEvent& gameEvent);
    void OnPanelClosed(const SoundEvents::PanelClosedEvent& gameEvent);
    void OnLevelSelectPanelOpened(const SoundEvents::LevelSelectPanelOpenedEvent& gameEvent);
    void OnLevelSelectPanelClosed(const SoundEvents::LevelSelectPanelClosedEvent& gameEvent);
    void OnUIButtonClicked(const SoundEvents::UIButtonClickedEvent& gameEvent);
    void OnIngameGreenButtonClicked(const SoundEvents::IngameGreenButtonClicked& gameEvent);

    static inline std::optional<bool> s_hapticStatus;
    static inline std::shared_ptr<Plumwick::ISettingsRecordAccess> s_settingsRecord;
};
