#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A row of slots and shapes to drag into them. Once every slot holds a shape the row is judged
// against the answer: right fills the bars and wins, wrong drops every shape and rebuilds the board.
class Level286 final : public MainLevelBase {
public:
    std::vector<Engine::Ref<Tools::Dragger>> draggers;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> slotTriggers;
    std::vector<Engine::Ref<Tools::Dragger>> correctOrderBySlot;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> fillBackgrounds;
    float snapDuration = 0.15f;
    std::string triangleTag = "CustomTag2";
    float triangleSnapYOffset = -0.11f;
    float fallDistance = 15.0f;
    float fallDuration = 0.6f;
    Engine::Ease dropEase = Engine::Ease::InQuad;
    float fallDelay = 0.05f;
    float randomXJitter = 1.0f;
    float randomRotZ = 180.0f;
    bool dropFadeOut = true;
    float resetDelay = 2.0f;
    float shapesFadeInDuration = 0.5f;
    Engine::Color wrongColor{0.498f, 0.11f, 0.129f, 1.0f};
    float wrongColorDuration = 0.15f;
    float winFillStepDelay = 0.1f;
    float winFillDuration = 0.5f;
    float winFillTargetHeight = 9.3f;
    Engine::Color winColor{0.314f, 0.788f, 0.506f, 1.0f};
    std::string woodenBlockSetSfx;
    std::string wrongLongSfx;

    // Shape index per slot (-1 for an empty slot) against the answer: none while a slot is empty,
    // else whether every slot holds its own shape.
    static std::optional<bool> Judge(const std::vector<int>& shapeBySlot,
                                     const std::vector<int>& answerBySlot);

    // The shape index in each slot, -1 for an empty one.
    std::vector<int> ShapesBySlot() const;
    bool IsResetting() const { return _isResetting; }

protected:
    void Start() override;

private:
    int IndexOf(const Tools::Dragger* dragger) const;
    void OnSlotEnter(Tools::TriggerEmitter& slot, Engine::Collider2D& other);
    void OnSlotExit(Tools::TriggerEmitter& slot, Engine::Collider2D& other);
    void OnDragEnded(Tools::Dragger& dragger);
    void ReleaseFromSlot(Tools::Dragger& dragger);
    void PlaceDraggerToSlot(Tools::Dragger& dragger, int slot);
    void CheckResultIfAllSlotsFilled();
    void SetShapesActive(bool active);
    void PlayWinFillAnimation();
    void ApplyWinSlotVisuals();
    void ResetBoardWithDrop();
    void ColorAllForFail();
    void DropAllShapes();
    void RebuildBoard();

    std::map<Tools::Dragger*, int> _draggerToSlot;
    std::map<int, Tools::Dragger*> _slotToDragger;
    std::map<Tools::Dragger*, Tools::TriggerEmitter*> _hoveredSlotByDragger;
    std::vector<glm::vec3> _startPositions;
    std::vector<glm::quat> _startRotations;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _spriteRenderers;
    std::vector<Engine::Color> _startColors;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _slotSpriteRenderers;
    std::vector<Engine::Color> _slotStartColors;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _slotChildSpriteRenderers;
    std::vector<Engine::Color> _slotChildStartColors;
    std::vector<Engine::Ref<AnimationTrigger>> _slotAnimationTriggers;
    bool _isResetting = false;
};

}  // namespace Plumwick::Levels
