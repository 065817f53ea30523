/*
 * Passes the theme of each colour theme event on to the menu button while enabled.
 */
#include "game/shell/UI/MenuButtonController.h"

#include "game/common/Events/GameplayEvents.h"

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::ColorThemeChangedEvent;

void MenuButtonController::OnEnable() {
    ListenWhileEnabled<GameplayEvents>(&MenuButtonController::OnColorThemeChanged);
    if (::MenuButton* button = menuButton.Get()) {
        // Gives the button a known face before an event arrives; it also activates the button's
        // object.
        button->ChangeButtonColorTheme(true);
    }
}

void MenuButtonController::OnColorThemeChanged(const ColorThemeChangedEvent& changed) {
    if (::MenuButton* button = menuButton.Get()) {
        button->ChangeButtonColorTheme(changed.IsDarkTheme);
    }
}
