#pragma once

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class MicLevelReader;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball between four boxes: two of them slide along the ground through the ball's place, one after
// the other, and only a loud sound makes the ball jump over them. A box touching the ball bursts it
// and the level starts over; both sliding boxes reaching their partners wins.
class Level270 final : public MainLevelBase {
public:
    struct BoxObject {
        // Its object carries the box's collider, tagged "CustomTag1".
        Engine::Ref<Engine::SpriteRenderer> Renderer;
        // Optional.
        Engine::Ref<Engine::ParticleSystem> ExplodeParticleSystem;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        bool IsDestroyed = false;
        glm::vec3 StartPosition{0.0f};
    };

    static constexpr const char* BOX_TAG = "CustomTag1";
    static constexpr float START_WAIT_SECONDS = 2.0f;
    static constexpr float BETWEEN_SLIDES_SECONDS = 0.5f;
    static constexpr float FIRST_SPEED = 1.0f;
    static constexpr float SECOND_SPEED = 2.0f;
    // A sliding box this close to its partner, along x, bursts with it.
    static constexpr float PAIR_REACH = 0.4f;
    static constexpr float RESET_AFTER_SECONDS = 1.5f;
    static constexpr float FADE_IN_SECONDS = 0.3f;
    static constexpr float WIN_COLOR_DELAY = 1.0f;
    static constexpr float WIN_DELAY = 2.5f;

    // Level Objects
    Engine::Ref<Engine::SpriteRenderer> _ballRenderer;
    Engine::Ref<Tools::TriggerEmitter> _ballTriggerEmitter;
    Engine::Ref<Engine::ParticleSystem> _ballExplodeParticle;
    Engine::Ref<AnimationTrigger> _outlineAnimation;
    Engine::Ref<::MicLevelReader> _micLevelReader;
    // Boxes (Set from Inspector)
    BoxObject _rightCloseBox;
    BoxObject _leftCloseBox;
    BoxObject _leftFarBox;
    BoxObject _rightFarBox;
    // Settings
    // Sound pressure level (dB SPL) at or above which the ball jumps: a microphone reading of -20 dBFS.
    float _jumpTriggerDecibel = 100.0f;
    float _jumpHeight = 3.0f;
    float _jumpDuration = 1.5f;

    bool IsLevelFailed() const { return _isLevelFailed; }
    bool IsBallGrounded() const { return _isBallGrounded; }

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Routine LevelSequenceRoutine();
    Engine::Routine SlideAndWait(BoxObject& moving, BoxObject& target, float speed);
    void MoveBoxToTarget(BoxObject& moving, const BoxObject& target, float speed);
    void DestroyBoxPair();
    void OnMicLevelRead(float decibels);
    void JumpBall();
    void OnBallHit(Engine::Collider2D& other);
    void FailLevel();
    void ResetLevel();
    void CheckWinCondition();

    bool _isLevelCompleted = false;
    bool _isLevelFailed = false;
    bool _isBallGrounded = true;
    glm::vec3 _ballStartPosition{0.0f};
    Engine::Color _ballStartColor;
    BoxObject* _currentlyMovingBox = nullptr;
    BoxObject* _currentTargetBox = nullptr;
    Engine::RoutineHandle _sequenceCoroutine;
    // Ended once the level is won.
    Engine::Subscription _micLevelRead;
};

}  // namespace Plumwick::Levels
