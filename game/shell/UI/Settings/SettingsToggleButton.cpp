/*
 * Runs the press of an on/off switch: the state flips, the icons follow, and the subclass then
 * carries out the change. Initialize takes only the icon part of that path, so showing a stored
 * setting does not change it.
 */
#include "game/shell/UI/Settings/SettingsToggleButton.h"

#include <string>

#include "game/analytics/FirebaseEventManager.h"

namespace Plumwick {

void SettingsToggleButton::Initialize(SettingsToggleButtonState initialState) {
    ApplyState(initialState);
}

void SettingsToggleButton::OnEnable() {
    // Without a button the switch still shows its state but takes no presses.
    if (Engine::Button* button = toggleButton.Get()) {
        ListenWhileEnabled(button->onClick, &SettingsToggleButton::ToggleButtonClicked);
    }
}

void SettingsToggleButton::ToggleButtonClicked() {
    const SettingsToggleButtonState newState = buttonState == SettingsToggleButtonState::On
                                                   ? SettingsToggleButtonState::Off
                                                   : SettingsToggleButtonState::On;
    ApplyState(newState);
    // Comes after ApplyState so that a subclass can have the last word, as
    // NotificationToggleButton does when it applies the manager's status over the requested one.
    ChangeState(newState);
}

void SettingsToggleButton::ApplyState(SettingsToggleButtonState state) {
    buttonState = state;
    const bool isOn = state == SettingsToggleButtonState::On;
    if (Engine::SceneObject* onIcon = buttonStateOnIcon.Get()) {
        onIcon->SetActive(isOn);
    }
    if (Engine::SceneObject* offIcon = buttonStateOffIcon.Get()) {
        offIcon->SetActive(!isOn);
    }
}

void SettingsToggleButton::SendSettingsEvent(std::string_view type, SettingsToggleButtonState state) {
    Analytics::FirebaseEventManager::SendEvent(
        SETTINGS_EVENT_NAME, {{"type", std::string(type)}, {"status", SettingsToggleButtonStateName(state)}});
}

}  // namespace Plumwick
