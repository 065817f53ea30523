#pragma once

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Minus signs along the axes: the plus sign dropped on one turns it into a plus. Every slot meant
// to be a plus turned wins; turning any other makes the signs fall away and start over.
class Level213 final : public MainLevelBase {
public:
    struct CoordinatObject {
        Engine::Ref<Engine::SpriteRenderer> OutlineSprite;
        Engine::Ref<Engine::Collider2D> SlotCollider;
        Engine::Ref<Engine::SpriteRenderer> Plus;
        Engine::Ref<Engine::SpriteRenderer> Minus;
        bool IsTargetValuePlus = false;
        glm::vec3 InitialLocalPosition{0.0f};
        glm::quat InitialLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    };

    static constexpr float RETURN_SECONDS = 0.2f;
    static constexpr float FAIL_COLOR_SECONDS = 0.3f;
    static constexpr float MAX_FALL_DELAY = 0.35f;
    static constexpr float FALL_SECONDS = 1.0f;
    static constexpr float FALL_DISTANCE = 5.0f;
    static constexpr float MAX_FALL_TURN = 60.0f;
    static constexpr float FALLEN_ALPHA = 0.02f;
    // After the last slot's delay, before the reset.
    static constexpr float RESET_AFTER_FALL = 1.1f;
    static constexpr float RESTORE_COLOR_SECONDS = 0.5f;

    // Audio & Haptics
    std::string changeToPlusSFX = "15_Counter_Hit";
    std::string wrongDropSFX = "24_Wrong_Shake";
    std::vector<CoordinatObject> _coordinatObjects;
    // Coordinate Lines Settings
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _coordinateLines;
    Engine::Color _failColor;
    Engine::Color _lineDefaultColor;
    // Plus Dragger Setup
    Engine::Ref<Tools::Dragger> _dragger;
    Engine::Ref<Tools::TriggerEmitter> _draggerTrigger;
    std::string _slotTag;

    bool IsPlayable() const { return _isPlayable; }
    // The slot collider the plus sign entered last and has not left.
    const Engine::Collider2D* DraggerLastTouch() const;

protected:
    void Start() override;

private:
    void OnDraggerTriggerEnter2D(Engine::Collider2D& other);
    void OnDraggerTriggerExit2D(Engine::Collider2D& other);
    void OnDragEnded();
    void HandleDraggerDrop();
    void MoveDraggerBack();
    void PlayOutlineEffect(CoordinatObject& slot);
    void CheckWinCondition();
    void LevelFailed();
    void ResetLevel();

    glm::vec3 _startPosition{0.0f};
    Engine::Ref<Engine::Collider2D> _draggerLastTouch;
    bool _isPlayable = true;
};

}  // namespace Plumwick::Levels
