#include "game/shell/UI/Settings/MusicToggleButton.h"

#include "game/shell/Events/GameplayEvents.h"
#include "game/shell/Events/MusicSettingChangedEvent.h"
#include "game/shell/Managers/AudioManager.h"

namespace Plumwick {

void MusicToggleButton::ChangeState(SettingsToggleButtonState newState) {
    const bool isEnabled = newState == SettingsToggleButtonState::On;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::MusicSettingChangedEvent(isEnabled));
    SendSettingsEvent(ANALYTICS_TYPE, newState);
    AudioManager::ReverseMusicStatus();
}

}  // namespace Plumwick
