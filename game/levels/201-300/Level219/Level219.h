#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collision2D;
class Material;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class DraggerWithPhysics;
}

namespace Plumwick::Levels {

// Circles, squares and triangles, each dragged as a physics body: a circle touching a triangle pops,
// a square touching either of the others makes both flash their outlines. The last pop brings a
// gold piece to the middle, which pushes the shapes near it aside, shines, and wins.
class Level219 final : public MainLevelBase {
public:
    enum class ObjectType { Circle = 0, Square = 1, Triangle = 2 };

    struct DraggableObject {
        Engine::Ref<Tools::DraggerWithPhysics> Dragger;
        Engine::Ref<Engine::SpriteRenderer> Picture;
        ObjectType Type = ObjectType::Circle;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<Engine::Rigidbody2D> PhysicsBody;
        bool IsDestroyed = false;

        // The first sprite, animation trigger and body on the dragger's object or its children.
        void FillFromDragger();
    };

    std::string circleExplodeSFX = "45_Poof_Explosion_Pop";
    std::string goldAppearSFX = "61_Flute_Triumph_Positive";
    Engine::Ref<Engine::SpriteRenderer> _goldSpriteRenderer;
    Engine::Ref<AnimationTrigger> _goldOutlineAnimation;
    float _shineDuration = 1.0f;
    float _goldTargetScale = 1.2f;
    float _pushRadius = 2.5f;
    std::vector<DraggableObject> _draggableObjects;

    int TotalCircleCount() const { return _totalCircleCount; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    // Where a shape at `position` is pushed to when the gold comes in: out to the push radius
    // from the origin, or nowhere (its own position) when it is already that far.
    glm::vec3 PushTarget(const glm::vec3& position) const;

protected:
    void Start() override;

private:
    void OnDragStarted(size_t index);
    void OnDragEnded(size_t index);
    void OnCollisionEnter(size_t index, const Engine::Collision2D& collision);
    DraggableObject* GetObjectByCollider(const Engine::Collision2D& collision);
    void HandleCollision(DraggableObject& a, DraggableObject& b);
    void DestroyCircle(DraggableObject& circle);
    void PlayGoldSequence(const glm::vec3& at);
    void PushAwayFromCentre();
    void LevelComplete();

    Engine::Material* _goldMaterial = nullptr;
    int _totalCircleCount = 0;
    bool _isLevelCompleted = false;
};

}  // namespace Plumwick::Levels
