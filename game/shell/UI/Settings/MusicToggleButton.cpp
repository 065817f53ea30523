/*
 * Announces and reports the new music state, then flips the stored one.
 */
#include "game/shell/UI/Settings/MusicToggleButton.h"

#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/MusicSettingChangedEvent.h"
#include "game/common/Managers/AudioManager.h"

namespace Plumwick {

void MusicToggleButton::ChangeState(SettingsToggleButtonState newState) {
    const bool isEnabled = newState == SettingsToggleButtonState::On;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::MusicSettingChangedEvent(isEnabled));
    SendSettingsEvent(ANALYTICS_TYPE, newState);
    // This must stay a single call per press: a second flip would leave the stored setting
    // opposite to the icon.
    AudioManager::ReverseMusicStatus();
}

}  // namespace Plumwick
