#pragma once

#include "engine/scene/Ref.h"
#include "game/common/UI/IGameplayLayout.h"
#include "game/levels/framework/HintButtonController.h"
#include "game/levels/framework/HintPanelController.h"
#include "game/levels/framework/SkipLevelPanelController.h"
#include "game/shell/UI/MenuButtonController.h"

#include "engine/ui/UIText.h"

namespace Plumwick {

// The in-level layer over a level scene: a top bar with the menu button, the level number and the
// hint button, over a clear middle that leaves the level visible and touchable. It shows and hides
// with the plain layout sequence and joins the navigation stack while shown.
class GameplayLayoutController final : public IGameplayLayout {
public:
    GameplayLayoutController() = default;
    GameplayLayoutController(const GameplayLayoutController&) = default;

    // The tag of the "HintButton" object; its child 1 holds a glow image, clear until lit.
    static constexpr const char* HINT_BUTTON_TAG = "HintBtn";

    static void BuildTemplate(Engine::SceneObject& root);

    // Each time a level opens, before the level flow navigates here.
    void Init() override;

    // The first one among the layout's children, taken when the layout is created.
    ::MenuButtonController* MenuButtonController() const override { return _menuButtonController.Get(); }

protected:
    void Awake() override;

private:
    Engine::Ref<HintButtonController> _hintButtonController;
    Engine::Ref<HintPanelController> _hintPanelController;
    Engine::Ref<SkipLevelPanelController> _skipLevelPanelController;
    Engine::Ref<::MenuButtonController> _menuButtonController;
    Engine::Ref<Engine::UIText> _levelNumberLabel;
};

}  // namespace Plumwick
