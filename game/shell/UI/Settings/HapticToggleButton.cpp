/*
 * Announces and reports the new haptics state, then flips the stored one.
 */
#include "game/shell/UI/Settings/HapticToggleButton.h"

#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/HapticSettingChangedEvent.h"
#include "game/common/Managers/HapticManager.h"

namespace Plumwick {

void HapticToggleButton::ChangeState(SettingsToggleButtonState newState) {
    const bool isEnabled = newState == SettingsToggleButtonState::On;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::HapticSettingChangedEvent(isEnabled));
    // The manager is told to flip, not which value to take, so the button must have been
    // initialised from the manager's status.
    SendSettingsEvent(ANALYTICS_TYPE, newState);
    ::HapticManager::ReverseHapticStatus();
}

}  // namespace Plumwick
