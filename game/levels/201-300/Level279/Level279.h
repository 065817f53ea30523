#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A board of slots and a heap of physical pieces: the level is won the moment every slot has a
// piece of the right kind in it.
class Level279 final : public MainLevelBase {
public:
    struct TriggerSlot {
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
        // The tagged colliders inside now.
        std::unordered_set<const Engine::Collider2D*> insideColliders;

        bool IsFilled() const { return !insideColliders.empty(); }
    };

    struct DragItem {
        // Its first child may carry the piece's animation.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Tools::DraggerWithPhysics> dragger;
        Engine::Ref<Engine::Rigidbody2D> rb;
        Engine::Ref<Tools::TriggerEmitter> triggerEmitter;
    };

    std::vector<TriggerSlot> _slots;
    std::vector<DragItem> _dragItems;
    std::string _requiredTag = "CustomTag1";
    float _massWhileDragging = 0.0001f;
    float _massAfterDrag = 1.0f;
    std::string chess = "218_Chess_Piece_Place";

    bool IsLevelComplete() const { return _isLevelComplete; }

protected:
    void Awake() override;

private:
    bool IsValidCollider(const Engine::Collider2D& other) const;
    void HandleTriggerEnter(size_t slot, Engine::Collider2D& other);
    void HandleTriggerExit(size_t slot, Engine::Collider2D& other);
    void OnDragStart(size_t item);
    void OnDragEnd(size_t item);
    void TriggerAnimationOnChild0(size_t item) const;
    void TriggerAnimationForAllDraggers() const;
    void CheckWin();

    bool _isLevelComplete = false;
};

}  // namespace Plumwick::Levels
