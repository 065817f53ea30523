#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Collision2D;
class Rigidbody2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Pass the goal through the big ring: pieces push each other while dragged and stand still when let
// go, and each ring's opening lets a "CustomTag2" piece through only from above or below.
class Level196 final : public MainLevelBase {
public:
    static constexpr const char* TAG_GOAL = "CustomTag1";
    static constexpr const char* TAG_PIECE = "CustomTag2";
    static constexpr const char* TAG_OBSTACLE = "CustomTag3";

    struct DraggableObject {
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::Dragger> Dragger;
        Engine::Ref<Engine::Rigidbody2D> PhysicsBody;
        // The obstacle of the last counted hit; a contact reaches the level as a passing record,
        // so the other collider is what tells one hit from the next.
        Engine::Ref<Engine::Collider2D> LastHitCollider;
    };

    struct HoleCollider {
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::SceneObject> LowerCollider;
        Engine::Ref<Engine::SceneObject> UpperCollider;
    };

    // Audio & Haptics
    std::string ballHitSFX = "4_Ball_Hit_Collision";
    std::string ringPassSFX = "20_Positive_Bell";
    std::vector<DraggableObject> _draggableObjects;
    // Small ring
    DraggableObject _smallRingDragger;
    HoleCollider _smallHoleCollider;
    Engine::Ref<Engine::Collider2D> _smallRingCollider;
    // Big ring
    HoleCollider _bigHoleCollider;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    Engine::Ref<Tools::TriggerEmitter> _centerTrigger;
    // Settings
    float _diagonalTolerance = 0.8f;

    bool IsLevelCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;

private:
    void DragStarted(DraggableObject& piece);
    static void DragEnded(DraggableObject& piece);
    void HoleDragStarted(DraggableObject& ring);
    void HoleDragEnded(DraggableObject& ring);
    void OnPieceHit(DraggableObject& piece, const Engine::Collision2D& collision);
    static void OnPieceContactEnded(DraggableObject& piece, const Engine::Collision2D& collision);
    void PlayHitFeedback();
    void SetupHolePhysics(HoleCollider& hole);
    void OnHoleStay(HoleCollider& hole, Engine::Collider2D& other);
    static void OnHoleExit(HoleCollider& hole, Engine::Collider2D& other);
    void OnCenterTriggerEnter(Engine::Collider2D& other);
    void OnCenterTriggerExit(Engine::Collider2D& other);
    float SideOfCentre(const Engine::Collider2D& other) const;
    void LevelComplete();

    bool _isLevelCompleted = false;
    float _entryYDirection = 0.0f;
    Engine::Ref<Engine::Collider2D> _centerTriggerCollider;
};

}  // namespace Plumwick::Levels
