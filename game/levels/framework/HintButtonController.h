#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

class HintPanelController;

// The in-level hint button: shown from the first levels that have hints on, with a ring around it
// on the level that introduces it; pressing it opens the hint panel.
class HintButtonController final : public Engine::Component {
public:
    // Compared with the current level number.
    int32_t firstShowingLevelID = 5;
    // Compared with the current level id.
    int32_t firstShowingLevel = 2;
    Engine::Ref<Engine::Button> hintButton;
    Engine::Ref<Engine::SceneObject> hintButtonRing;
    Engine::Ref<HintPanelController> hintPanelController;

    // Shows the button and the ring for the current level.
    void Initialize();
    void HintButtonPressed();

protected:
    void OnEnable() override;
};
