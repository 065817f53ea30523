#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/common/Events/ColorThemeChangedEvent.h"
#include "game/common/UI/IMenuButtonController.h"
#include "game/shell/UI/MenuButton.h"

// Keeps the menu button's face in step with the level's colour theme; each enabling starts dark.
class MenuButtonController final : public Engine::Component, public Plumwick::IMenuButtonController {
public:
    Engine::Ref<::MenuButton> menuButton;

    // For a level that moves or hides the button.
    ::MenuButton* MenuButton() const override { return menuButton.Get(); }

protected:
    void OnEnable() override;

private:
    void OnColorThemeChanged(const Plumwick::GameEvents::Gameplay::ColorThemeChangedEvent& changed);
};
