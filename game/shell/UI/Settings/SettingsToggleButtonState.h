#pragma once

namespace Plumwick {

enum class SettingsToggleButtonState { Off = 0, On = 1 };

// A manager's true-or-false status as a toggle state.
constexpr SettingsToggleButtonState ToSettingsToggleButtonState(bool status) {
    return status ? SettingsToggleButtonState::On : SettingsToggleButtonState::Off;
}

// "On" or "Off", as the analytics event reports the state.
constexpr const char* SettingsToggleButtonStateName(SettingsToggleButtonState state) {
    return state == SettingsToggleButtonState::On ? "On" : "Off";
}

}  // namespace Plumwick
