#pragma once

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/common/Events/LevelUnloadedEvent.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick {

// Shown once the player has finished the last level, with home and level-menu buttons. It stays
// open under the level menu and closes when a level scene is unloaded or the player goes home.
class ComingSoonPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    ComingSoonPanelController() = default;
    ComingSoonPanelController(const ComingSoonPanelController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);

protected:
    void OnEnable() override;

private:
    void OnLevelUnloaded(const GameEvents::Gameplay::LevelUnloadedEvent& unloaded);
    void OnLevelMenuButtonClicked();
    void OnHomeButtonClicked();
    static Engine::Task<> OpenLevelMenuAsync();

    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Button> _levelMenuButton;
};

}  // namespace Plumwick
