#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Button;
class Canvas;
class Image;
class Sprite;
}  // namespace Engine

namespace Plumwick::GameEvents::Gameplay {
struct HintPanelOpenedEvent;
struct OnHintPanelClosed;
}  // namespace Plumwick::GameEvents::Gameplay

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// The key hides below the screen and rises only above the open hint panel. Tapped there it grows in
// the middle and closes the panel, which wins; the draggable objects are only decoys.
class Level252 final : public MainLevelBase {
public:
    struct DraggableObject {
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<AnimationTrigger> OutlineTrigger;
    };

    static constexpr float KEY_MOVE_SECONDS = 0.6f;
    static constexpr float WIN_COLOR_DELAY = 0.5f;
    static constexpr float WIN_DELAY = 2.0f;

    // Audio & Haptics
    std::string _dragEndSFX = "147_Move_Whoosh_Short";
    std::string _keyActivateSFX = "61_Flute_Triumph_Positive";
    std::shared_ptr<const Engine::Sprite> _bigKeySprite;
    // UI Elements
    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::Image> _keyImage;
    Engine::Ref<Engine::Button> _keyButton;
    // Draggable Objects
    std::vector<DraggableObject> _draggableObjects;
    // Settings
    // Local y of the key while the hint panel is open.
    float _heightTarget = 0.0f;
    float _scaleMultiplier = 4.0f;
    float _animationDuration = 0.5f;

    bool IsHintPanelOpen() const { return _isHintPanelOpen; }
    bool IsKeyActivated() const { return _isKeyActivated; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    void OnHintPanelOpened(const GameEvents::Gameplay::HintPanelOpenedEvent& opened);
    void OnHintPanelClosed(const GameEvents::Gameplay::OnHintPanelClosed& closed);
    void OnKeyClicked();
    void RequestHintPanelClose();
    void MoveKeyTo(float localY);

    float _keyStartPositionY = 0.0f;
    glm::vec3 _keyStartScale{1.0f};
    bool _isHintPanelOpen = false;
    bool _isKeyActivated = false;
    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
