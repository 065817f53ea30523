#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Tap an arrow to choose a direction, tap the body to step that way; the goal wins. A hazard under
// the body, or an arrow against an obstacle, tumbles the arrows and starts again.
class Level162 final : public MainLevelBase {
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    struct Arrow {
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::ParticleSystem> ExplodeParticle;
        Engine::Ref<Engine::SpriteRenderer> SpriteView;
        Engine::Ref<Tools::Toucher> Toucher;
        Level162::Direction Direction = Level162::Direction::Up;
        Engine::Color OriginalColor{1.0f, 1.0f, 1.0f, 1.0f};
        glm::vec3 OriginalScale{1.0f};
        glm::vec3 StartPosition{0.0f};
        glm::quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
        Engine::Sequence ActiveSequence;
    };

    static constexpr float STEP_DELAY_SECONDS = 0.3f;
    static constexpr float GOAL_DELAY_SECONDS = 0.4f;
    static constexpr float FALL_DISTANCE = 4.0f;

    static glm::vec3 VectorOf(Direction direction);

    Engine::Ref<AnimationTrigger> _outlineAnimationTrigger;
    std::vector<Arrow> _arrows;
    Engine::Ref<Tools::Toucher> _bodyToucher;
    Engine::Ref<Engine::SceneObject> _mainBody;
    Engine::Ref<Tools::TriggerEmitter> _triggerEmitter;
    float Speed = 5.0f;
    float StepSize = 1.0f;
    Engine::Color _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    float FailDuration = 1.5f;
    std::string collisionSFX = "4_Ball_Hit_Collision";
    std::string failSFX = "45_Poof_Explosion_Pop";
    std::string moveSFX = "57_Move_Whoosh_1";

    // Called by nothing in the level: a bound reached fails at once, or at the end of a step.
    void PlayerReachToColliderBound(Engine::Collider2D& collider2D);

    bool IsDirectionSelected() const { return _isDirectionSelected; }
    bool IsMoving() const { return _isMoving; }
    bool IsInputLocked() const { return _isInputLocked; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnArrowClicked(size_t index);
    void OnArrowTriggered(Engine::Collider2D& other);
    void OnBodyTriggered(Engine::Collider2D& other);
    void OnBodyClicked();
    void LevelFail();
    void ResetToStart();
    void PlayArrowAnimation(Arrow& arrow);
    void ResetArrowVisuals(Arrow* arrow);
    void LevelComplete();
    void KillAllTweens();

    glm::vec3 _currentDirectionVector{0.0f};
    glm::vec3 _mainBodyStartPosition{0.0f};
    bool _isDirectionSelected = false;
    bool _isMoving = false;
    bool _isInputLocked = false;
    bool _failAfterMove = false;
    Arrow* _activeArrow = nullptr;
};

}  // namespace Plumwick::Levels
