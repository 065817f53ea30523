#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"
#include "game/shell/Localization/LevelText.h"

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Tilt the phone to roll the ball into the box, past draggable blocks that are only in the way.
// The ball bounces in freely first; a ball that falls off starts again.
class Level77 final : public MainLevelBase {
public:
    // Seconds of free bouncing before the tilt takes over.
    static constexpr float BOUNCE_ENTRY_SECONDS = 1.2f;

    Engine::Ref<Engine::Rigidbody2D> ballRb;
    Engine::Ref<Engine::Collider2D> ballCollider;
    // Force of the desktop's keyboard push (keys A and D).
    float forceMagnitude = 10.0f;
    Engine::Ref<Tools::TriggerEmitter> boxTE;
    Engine::Ref<Tools::TriggerEmitter> fallingTE;
    // Not used by this level.
    Engine::Ref<::LevelText> levelText;
    std::shared_ptr<Engine::PhysicsMaterial2D> ballBounceMaterial;
    std::shared_ptr<Engine::PhysicsMaterial2D> ballRigidMaterial;
    Engine::Ref<::GyroBasedMovement> circleMovementScript;
    std::vector<Engine::Ref<Tools::Dragger>> draggers;
    std::string hitSFX;

    const glm::vec3& BallStartPoint() const { return ballStartPoint; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BounceEntry();
    void OnBoxEntered(Engine::Collider2D& other);
    void OnFallingZoneEntered(Engine::Collider2D& other);
    void OnBallHit(Engine::Collider2D& other);
    void Unsubscribe();

    glm::vec3 ballStartPoint{0.0f};
    Engine::RoutineHandle _bounceEntryWait;
};

}  // namespace Plumwick::Levels
