#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Draggable items that turn each other: an item dragged into another turns that one a step further
// and jumps back to its place. The winning item, once turned all the way, wins as it enters the
// final area; nothing else does anything there.
class Level258 final : public MainLevelBase {
public:
    struct DragItem {
        // The root object's name when empty.
        std::string objectName;
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::Dragger> dragger;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        // What turns; the root's first child when empty.
        Engine::Ref<Engine::Transform> rotateTarget;
        Engine::Ref<AnimationTrigger> rotateAnimationTrigger;
        glm::vec3 startPosition{0.0f};
        float rotatedAmount = 0.0f;
    };

    // Draggable Objects
    std::vector<DragItem> _items;
    // Final
    Engine::Ref<Tools::TriggerEmitter> _finalTrigger;
    Engine::Ref<Engine::SceneObject> _finalObject;
    Engine::Ref<AnimationTrigger> _finalObjectAnimationTrigger;
    std::string _requiredFinalObjectName = "8";
    // Audio & Haptics
    std::string whoosh = "147_Move_Whoosh_Short";
    std::string lightSwitch = "3_Light_Switch";
    // Rotation: the tag a collider must carry to bump or to count in the final area.
    std::string _customTag = "CustomTag1";

    // Degrees per bump, and the full turn the winning item needs.
    static constexpr float _rotateStep = 30.0f;
    static constexpr float _maxRotation = 90.0f;
    static constexpr float ROTATE_SECONDS = 0.15f;

    bool Won() const { return _won; }

protected:
    void Awake() override;

private:
    void CacheStartStates();
    void CacheColliders();
    void RegisterEvents();
    DragItem* GetItemFromCollider(const Engine::Collider2D& collider);
    void HandleItemTriggerEnter(size_t own, Engine::Collider2D& other);
    void HandleFinalTriggerEnter(Engine::Collider2D& other);
    void RotateStaticItem(DragItem& item);
    void ReturnDraggedItem(DragItem& item);

    std::vector<std::pair<Engine::Ref<Engine::Collider2D>, size_t>> _itemByCollider;
    bool _won = false;
};

}  // namespace Plumwick::Levels
