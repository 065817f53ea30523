#include "game/shell/UI/MenuButtonController.h"

#include "game/shell/Events/GameplayEvents.h"

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::ColorThemeChangedEvent;

void MenuButtonController::OnEnable() {
    GameplayEvents::Subscribe(this, &MenuButtonController::OnColorThemeChanged);
    if (::MenuButton* button = menuButton.Get()) {
        button->ChangeButtonColorTheme(true);
    }
}

void MenuButtonController::OnDisable() {
    GameplayEvents::Unsubscribe(this, &MenuButtonController::OnColorThemeChanged);
}

void MenuButtonController::OnColorThemeChanged(const ColorThemeChangedEvent& changed) {
    if (::MenuButton* button = menuButton.Get()) {
        button->ChangeButtonColorTheme(changed.IsDarkTheme);
    }
}
