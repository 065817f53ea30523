#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GForceGyroBasedMovement;

namespace Engine {
class Collider2D;
class Collision2D;
class PhysicsMaterial2D;
class Rigidbody2D;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// Roll the ball by tilting the phone and jerk it into the wall: fast enough, the wall breaks; slower,
// the ball only bounces off.
class Level60 final : public MainLevelBase {
public:
    static constexpr const char* BALL_TAG = "CustomTag1";

    Engine::Ref<Tools::TriggerEmitter> wallTE;
    Engine::Ref<Tools::TriggerEmitter> rightSideTE;
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody2D;
    std::shared_ptr<Engine::PhysicsMaterial2D> ballRigidbody2DBouncingMaterial;
    Engine::Ref<Engine::SceneObject> boxObject;
    // Inactive at start.
    Engine::Ref<Engine::SceneObject> breakingWallObject;
    Engine::Ref<Engine::Rigidbody2D> breakingWallUpperPart;
    Engine::Ref<Engine::Rigidbody2D> breakingWallLowerPart;
    Engine::Ref<GForceGyroBasedMovement> ballMovement;
    Engine::Ref<Engine::Transform> ballTransform;
    Engine::Ref<Engine::Transform> ballTransformFinalPoint;
    Engine::Ref<Engine::Transform> ballTransformFinalPoint2;
    Engine::Ref<Tools::TriggerEmitter> breakingWallBottomPointTE;
    // The first plays on a bounce, all on the break.
    std::vector<Engine::Ref<AnimationTrigger>> ballOuterEffects;
    // World units per second.
    float velocityThreshold = 4.8f;
    float upperPartForceMagnitude = 5.0f;
    float lowerPartForceMagnitude = 5.0f;
    std::string bounceSFX;
    std::string breakSFX;
    std::string slideSFX;

protected:
    void Start() override;

private:
    void OnWallHit(Engine::Collider2D& other);
    void OnRightSideEntered(Engine::Collider2D& other);
    void OnWallBottomHit(const Engine::Collision2D& collision);
    void BreakWall();
    void SetBallMaterial(std::shared_ptr<Engine::PhysicsMaterial2D> material);
};

}  // namespace Plumwick::Levels
