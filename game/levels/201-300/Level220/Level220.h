/*
 * Declares the state of a level that fills a bar while a ball stays on it: a fill timer, a
 * playable flag, a completed flag and the handle of a repeating haptic. The scene builder creates
 * the component first and assigns the public references afterwards, so they are empty during
 * construction. The const accessors let a test follow the state frame by frame without changing
 * it.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class GyroBasedMovement;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteMask;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Keep the ball on the bar by tilting while the bar fills for ten seconds. A fall off the bar
// brings the ball back and empties the fill; a full bar wins and turns the bar with the ball.
class Level220 final : public MainLevelBase {
public:
    // The scene builder tags the ball with this same constant, so the tag is changed in one place.
    static constexpr const char* BALL_TAG = "CustomTag1";
    static constexpr float HAPTIC_TICK_SECONDS = 0.15f;
    static constexpr float RESET_AFTER_FALL_SECONDS = 0.5f;
    static constexpr float BALL_FADE_IN_SECONDS = 0.5f;
    static constexpr float DYNAMIC_AFTER_FADE_SECONDS = 0.2f;
    static constexpr float BAR_TURN_SECONDS = 0.7f;

    std::vector<Engine::Ref<Tools::TriggerEmitter>> _boundTriggers;
    std::vector<Engine::Ref<AnimationTrigger>> _outlineAnimationTriggers;
    std::string fillSFX = "220_Load_Bar_Fill";
    std::string fallSFX = "10_Shake";
    std::string resetSFX = "57_Move_Whoosh_2";
    Engine::Ref<Tools::TraceMaker> _traceMaker;
    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    Engine::Ref<GyroBasedMovement> _gyroMovement;
    Engine::Ref<Engine::SpriteRenderer> _ballSpriteRenderer;
    Engine::Ref<Engine::SceneObject> _barParent;
    Engine::Ref<Engine::SpriteRenderer> _spriteRendererFill;
    Engine::Ref<Engine::SpriteMask> _fillMask;
    // Local scale of the mask at a full bar. The scene sets 3.6 by 3.6, so the mask is 1.8 wide
    // after five of the ten seconds.
    glm::vec2 _maxScale{20.0f, 20.0f};
    glm::vec2 _positionOffsetMultiplier{0.5f, 0.5f};
    float _fillDuration = 10.0f;
    float _winDelay = 1.0f;

    float CurrentFillTime() const { return _currentFillTime; }
    bool IsPlayable() const { return _isPlayable; }
    bool IsCompleted() const { return _isLevelCompleted; }
    // The optional doubles as the running flag, so it has to be emptied whenever the loop stops.
    bool IsHapticLoopRunning() const { return _fillHapticCoroutine.has_value(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateFill(float ratio);
    void StartFillFeedback();
    void StopFillFeedback();
    void HapticTick();
    void OnBoundEntered(Engine::Collider2D& other);
    void OnBallFell();
    void CompleteLevelSequence();
    void ResetLevel();
    void BallReset();
    void SetMovementEnabled(bool enabled);

    float _currentFillTime = 0.0f;
    bool _isLevelCompleted = false;
    bool _isPlayable = true;
    glm::vec3 _initialLocalScale{1.0f};
    glm::vec3 _initialLocalPos{0.0f};
    glm::vec3 _ballInitialPos{0.0f};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat _ballInitialRot{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<Engine::RoutineHandle> _fillHapticCoroutine;
};

}  // namespace Plumwick::Levels
