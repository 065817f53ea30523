#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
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
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Two tilt-steered balls in turn: the first must break its cage, then each ball bursts with the box
// it hits. A box hit before the cage breaks, or a ball rolling off the field, starts over.
class Level275 final : public MainLevelBase {
public:
    struct BallData {
        // The ball's picture and object.
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        Engine::Ref<::GyroBasedMovement> Movement;
        Engine::Ref<Tools::TriggerEmitter> Trigger;
        Engine::Ref<Engine::ParticleSystem> ExplodeEffect;
        // Played when this ball breaks the cage.
        Engine::Ref<AnimationTrigger> RingEffect;
        Engine::Ref<Engine::Rigidbody2D> Rb;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        bool IsDestroyed = false;
        glm::vec3 InitialPosition{0.0f};

        void StopMovement() const;
        // Steering, body and trail on or off; a burst ball is left alone.
        void SetActive(bool active) const;
        // The same, burst or not.
        void Switch(bool active) const;
    };

    struct BoxData {
        // Its object carries the box's collider.
        Engine::Ref<Engine::SpriteRenderer> Sprite;
        Engine::Ref<Engine::ParticleSystem> ExplodeEffect;
        bool IsDestroyed = false;
    };

    // Audio & Haptics
    std::string _cageBreakSFX = "88_Break_Crack";
    std::string _boxCollisionSFX = "45_Poof_Explosion_Pop";
    std::string _resetSFX = "41_Morph_Transition";
    // Ball References
    BallData _ballA;
    BallData _ballB;
    // Environment References: leaving it fails.
    Engine::Ref<Tools::TriggerEmitter> _outOfBoundsTrigger;
    // Target Objects (Custom2)
    std::vector<BoxData> _boxes;
    // Cage Setup (Custom1)
    Engine::Ref<Engine::SpriteRenderer> _cageSpriteRenderer;
    std::vector<Engine::Ref<AnimationTrigger>> _cageFallAnimations;
    // Settings
    std::string _wallTag = "CustomTag1";
    std::string _boxTag = "CustomTag2";
    // In g, on all three axes.
    float _startMovementThreshold = 0.15f;

    bool IsDead() const { return _isDead; }
    bool IsLevelFinished() const { return _isLevelFinished; }
    bool IsWaitingForUserAction() const { return _isWaitingForUserAction; }
    bool IsCageWallDestroyed() const { return _cageWallDestroyed; }
    // Ball A or ball B.
    const BallData& CurrentActiveBall() const { return _currentActiveIsB ? _ballB : _ballA; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    BallData& Current() { return _currentActiveIsB ? _ballB : _ballA; }
    static void ResetBall(BallData& ball);
    void ResetLevelState();
    void InitiateStableWait();
    void StartLevelAction();
    void OnBallTriggerEnter(BallData& ball, Engine::Collider2D& other);
    void BreakCage(BallData& ball);
    void HandleBoxCollision(BallData& ball, BoxData& box);
    void DestroyBoxAndBall(BallData& ball, BoxData& box);
    void CompleteLevel();
    void SwitchToNextBall();
    void OnOutOfBounds(Engine::Collider2D& other);
    void FailAndReset();

    bool _isDead = false;
    bool _isLevelFinished = false;
    bool _isWaitingForUserAction = true;
    glm::vec3 _calibrationTilt{0.0f};
    bool _currentActiveIsB = false;
    bool _cageWallDestroyed = false;
};

}  // namespace Plumwick::Levels
