/*
 * Passes a change of the sound switch to the event's listeners, the analytics and the audio
 * manager, in that order.
 */
#include "game/shell/UI/Settings/SoundToggleButton.h"

#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundSettingChangedEvent.h"
#include "game/common/Managers/AudioManager.h"

namespace Plumwick {

void SoundToggleButton::ChangeState(SettingsToggleButtonState newState) {
    const bool isEnabled = newState == SettingsToggleButtonState::On;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundSettingChangedEvent(isEnabled));
    SendSettingsEvent(ANALYTICS_TYPE, newState);
    // Flips without being given newState, so the two agree only if the stored setting was the
    // opposite.
    AudioManager::ReverseSoundStatus();
}

}  // namespace Plumwick
