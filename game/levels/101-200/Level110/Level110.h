#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GyroBasedMovement;

namespace Engine {
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// Tilt the ball through the maze to the finish line. It waits still until the phone is tilted; a
// wall shatters it and it comes back to the start after a second.
class Level110 final : public MainLevelBase {
public:
    static constexpr float CALIBRATION_DELAY_SECONDS = 0.25f;
    static constexpr float RESPAWN_SECONDS = 1.0f;

    // The tilt, in g on all three axes, that releases a waiting ball.
    static bool ReleasesTheBall(const glm::vec3& now, const glm::vec3& calibration, float threshold);

    Engine::Ref<GyroBasedMovement> _ballMovement;
    Engine::Ref<Tools::TriggerEmitter> _finishLineTE;
    Engine::Ref<Engine::SceneObject> _spawnPoint;
    Engine::Ref<Engine::SpriteRenderer> _ballSprite;
    Engine::Ref<Engine::ParticleSystem> _shatterEffect;
    Engine::Ref<AnimationTrigger> _outlineEffect;
    std::string _wallTag = "CustomTag1";
    float _startMovementThreshold = 0.15f;
    std::string explosionSFX;

    bool IsWaiting() const { return _isWaitingForUserAction; }
    bool IsDead() const { return _isDead; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void InitiateStableWait();
    void OnBallHit(Engine::Collider2D& other);
    void HandleDeath();
    void RespawnBall();
    void OnFinishEntered(Engine::Collider2D& other);
    void SetMovementEnabled(bool enabled);

    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    bool _isDead = false;
    bool _isLevelFinished = false;
    bool _isWaitingForUserAction = true;
    glm::vec3 _calibrationTilt{0.0f};
};

}  // namespace Plumwick::Levels
