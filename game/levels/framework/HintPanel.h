#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/PanelBase.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

// The hint popup itself: its close button, the skip-level button and the close request that
// levels send while the panel is up.
class HintPanel final : public PanelBase {
public:
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> skipLevelButton;
    // Shown when leaving costs nothing because the level is already done.
    Engine::Ref<Engine::SceneObject> skipButtonContinueTextParent;
    Engine::Ref<Engine::SceneObject> skipButtonSkipTextParent;
    // The level id on which the skip button is hidden.
    int32_t skipButtonDisableLevel = 7;

    // Every call announces the close; the panel itself closes once.
    void CloseHintPanel();
    void CloseButtonPressed();
    void OnHintPanelCloseRequest();
    void SkipLevelButtonPressed();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<> SetSkipLevelButtonTextAsync();
    Engine::Task<> SkipLevelButtonPressedAsync();
};
