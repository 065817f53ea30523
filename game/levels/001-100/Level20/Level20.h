#pragma once

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class LevelText;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
class UIText;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class Toucher;
class TriggerEmitter;
class TrickyPlaceSetter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A scene copy of the game's menu button takes the real one's place, so the button the player
// knows belongs to the puzzle: dragged into the target, it sinks in and the level is won. The real
// button is hidden while the level runs and shown again when the level closes.
class Level20 final : public MainLevelBase {
public:
    // A square that bounces when tapped and does nothing else.
    struct ClickableSquare {
        Engine::Ref<Tools::Toucher> squareToucher;
        std::vector<Engine::Ref<AnimationTrigger>> clickedAnimationTriggers;
        Engine::Ref<Engine::SpriteRenderer> squareSpriteRenderer;
        Engine::Ref<Engine::Transform> squareParentTransform;
    };

    static constexpr const char* DRAGGABLE_TAG = "CustomTag1";
    // Milliseconds the real button stays visible under its copy.
    static constexpr int HIDE_REAL_BUTTON_DELAY_MS = 200;

    Engine::Ref<Engine::Transform> menuButtonOnSprite;
    Engine::Ref<Tools::TrickyPlaceSetter> trickyPlaceSetter;
    Engine::Ref<Engine::UIText> questionText;
    Engine::Ref<::LevelText> levelText;
    Engine::Ref<Tools::TriggerEmitter> circleTE;
    Engine::Ref<Tools::Dragger> circleDragger;
    std::vector<ClickableSquare> squares;
    std::string bellSFX;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<> Init();
    Engine::Task<> SetTrickyMenuButtonPosition();
    Engine::Routine SquaresIntroRoutine();
    void OnDropped(Engine::Collider2D& other);
    void OnSquareClicked(const ClickableSquare& square);
    static Engine::Task<> ShowRealMenuButtonAsync();

    bool _resetPositionTaken = false;
    bool _levelStarted = false;
};

}  // namespace Plumwick::Levels
