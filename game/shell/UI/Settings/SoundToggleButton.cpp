#include "game/shell/UI/Settings/SoundToggleButton.h"

#include "game/shell/Events/GameplayEvents.h"
#include "game/shell/Events/SoundSettingChangedEvent.h"
#include "game/shell/Managers/AudioManager.h"

namespace Plumwick {

void SoundToggleButton::ChangeState(SettingsToggleButtonState newState) {
    const bool isEnabled = newState == SettingsToggleButtonState::On;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundSettingChangedEvent(isEnabled));
    SendSettingsEvent(ANALYTICS_TYPE, newState);
    AudioManager::ReverseSoundStatus();
}

}  // namespace Plumwick
