#pragma once

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/LevelText.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

// The levels where tilting the phone rolls a ball into a box. The ball bounces in freely first;
// a ball that falls out of the play area starts again. A member only adds what the box does.
class TiltBallIntoBoxLevel : public MainLevelBase {
public:
    // Seconds of free bouncing before the tilt takes over.
    static constexpr float BOUNCE_ENTRY_SECONDS = 1.2f;

    Engine::Ref<Engine::Rigidbody2D> ballRb;
    Engine::Ref<Engine::Collider2D> ballCollider;
    std::shared_ptr<Engine::PhysicsMaterial2D> ballBounceMaterial;
    std::shared_ptr<Engine::PhysicsMaterial2D> ballRigidMaterial;
    Engine::Ref<::GyroBasedMovement> circleMovementScript;
    Engine::Ref<Tools::TriggerEmitter> boxTE;
    Engine::Ref<Tools::TriggerEmitter> fallingTE;
    Engine::Ref<::LevelText> levelText;
    std::string hitSFX;
    // Force of the desktop's keyboard push (keys A and D).
    float forceMagnitude = 10.0f;

    const glm::vec3& BallStartPoint() const { return ballStartPoint; }

protected:
    // What the level does as the ball enters the box, before the win.
    virtual void OnBallInBox() = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BounceEntry();
    void OnBoxEntered(Engine::Collider2D& other);
    void OnFallingZoneEntered(Engine::Collider2D& other);
    void OnBallHit(Engine::Collider2D& other);

    glm::vec3 ballStartPoint{0.0f};
    Engine::RoutineHandle _bounceEntryWait;
};

}  // namespace Plumwick::Levels
