#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

// The in-level menu button: opens the in-level settings panel and shows its light or dark face.
class MenuButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> menuButton;
    Engine::Ref<Engine::SceneObject> lightTheme;
    Engine::Ref<Engine::SceneObject> darkTheme;

    // Also shows the button again when a level had hidden it.
    void ChangeButtonColorTheme(bool isDarkTheme);

protected:
    void OnEnable() override;

private:
    void OnMenuButtonClicked();
    static Engine::Task<> OpenIngameSettingsAsync();
};
