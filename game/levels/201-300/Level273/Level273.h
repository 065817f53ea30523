#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A big ball dragged over small ones collects them into slots; from the first one on each next must
// come within the time limit, or they all fly back.
class Level273 final : public MainLevelBase {
public:
    struct SmallBall {
        // A ball without one is skipped everywhere.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Collider2D> triggerCollider;
        // Shown only inside a mask while the ball is free, in full once collected.
        Engine::Ref<Engine::SpriteRenderer> triggerSpriteRenderer;
        Engine::Ref<Engine::SpriteRenderer> ballSpriteRenderer;
        Engine::Ref<AnimationTrigger> animationTrigger;
        glm::vec3 startPosition{0.0f};
        bool isPlaced = false;
        Engine::Tween moveTween;
        Engine::Color originalBallColor{};
    };

    // Big Ball
    Engine::Ref<Tools::Dragger> _bigBallDragger;
    Engine::Ref<Tools::TriggerEmitter> _bigBallChildTrigger;
    Engine::Ref<AnimationTrigger> _bigBallAnimationTrigger;
    // Small Balls
    std::vector<SmallBall> _smallBalls;
    // Empty Slots: filled in this order.
    std::vector<Engine::Ref<Engine::Transform>> _slots;
    // Settings
    std::string _smallBallTag = "CustomTag1";
    float _moveDuration = 0.3f;
    float _timeLimitBetweenEachBall = 5.0f;
    // Audio & Haptics
    std::string boostOn = "87_Boost_On";
    std::string boostOff = "87_Boost_Off";
    Engine::Color _placedBallColor{0.7529412f, 0.43529412f, 0.8352941f, 1.0f};

    int PlacedCount() const { return _placedCount; }
    float TimeLeft() const { return _timer; }
    bool IsTimerRunning() const { return _timerRunning; }
    bool IsResetting() const { return _isResetting; }
    bool IsLevelFinished() const { return _levelFinished; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ResetLevelStateImmediate();
    void OnBigBallTriggerEnter(Engine::Collider2D& other);
    void PlaceSmallBall(SmallBall& ball, const Engine::Transform& slot);
    void StopReturn();
    Engine::Routine ResetPlacedBallsRoutine();
    static void HideInsideMask(SmallBall& ball);

    int _placedCount = 0;
    float _timer = 0.0f;
    bool _timerRunning = false;
    bool _isResetting = false;
    bool _levelFinished = false;
    std::optional<Engine::RoutineHandle> _resetCoroutine;
};

}  // namespace Plumwick::Levels
