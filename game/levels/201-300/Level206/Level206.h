#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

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
class DraggerWithPhysics;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Thread every piece onto the skewer: a piece brought to either end slides on along it, and once
// fully between the ends it is skewered for good. A piece let go off the skewer glides home.
class Level206 final : public MainLevelBase {
public:
    struct DraggableObject {
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        Engine::Ref<Engine::Rigidbody2D> PhysicsBody;
        Engine::Ref<Engine::Collider2D> BodyShape;
        glm::vec3 InitialPosition{0.0f};
        bool IsLocked = false;
    };

    // Audio & Haptics
    std::string skewerSFX = "206_Skewer_Meat";
    std::vector<DraggableObject> draggers;
    Engine::Ref<Engine::SceneObject> leftEntryPoint;
    Engine::Ref<Engine::SceneObject> rightEntryPoint;
    float snapDistanceX = 0.5f;
    float snapDistanceY = 0.3f;
    Engine::Ref<Engine::Collider2D> _stickCollider;
    std::string targetTag = "CustomTag1";
    float entryLimitPadding = 2.0f;

    bool LevelCompleted() const { return _levelCompleted; }
    // The threaded pieces, left to right, by index into `draggers`.
    std::vector<size_t> OnBar() const { return _objectsOnBar; }

protected:
    void Start() override;

private:
    void OnDragStarted(size_t piece);
    void OnDragging(size_t piece);
    void OnDragEnded(size_t piece);
    bool IsOnBar(size_t piece) const;
    void CheckInsertion(size_t piece);
    void InsertToBar(size_t piece);
    void ApplyBarLimits(size_t piece);
    void CheckLevelComplete();
    void HandleCollision(size_t piece, const Engine::Collision2D& collision);
    void SetStickSolid(bool solid);
    float HalfWidth(const DraggableObject& piece) const;

    // Indices into `draggers`, sorted by x.
    std::vector<size_t> _objectsOnBar;
    float _barYPosition = 0.0f;
    bool _levelCompleted = false;
    double _lastCollisionTime = 0.0;
};

}  // namespace Plumwick::Levels
