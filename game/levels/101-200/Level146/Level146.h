#pragma once

#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Three balls on small orbits follow the finger's angle round their centres; each must be turned
// exactly its number of full turns. One turn too many drops all three and starts over.
class Level146 final : public MainLevelBase {
public:
    struct Orbit {
        Engine::Ref<Engine::Transform> center;
        // The invisible handle the finger drags round the orbit.
        Engine::Ref<Tools::Dragger> invisibleDragger;
        float circumference = 0.0f;

        void Initialize(float radius);
    };

    struct Ball {
        Engine::Ref<Engine::Transform> root;
        Orbit orbit;
        int targetTurns = 0;
        Engine::Ref<AnimationTrigger> outlineTrigger;
        // Radians; the top of the orbit is pi/2.
        float currentAngle = 0.0f;
        int completedTurns = 0;
        bool isCompleted = false;
        float lastAngle = 0.0f;
        float signedAngleTraveled = 0.0f;
        glm::vec3 startPosition{0.0f};
        Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

        // Not completed, no turns, at the top of its orbit.
        void Initialize();
        // The finger now stands at `angle` (radians) round the centre: the ball follows, and the
        // travelled angle grows by the short-way step. True when that completes a full turn, which
        // counts it and puts the ball back at the top with nothing travelled.
        bool FollowAngle(float angle);

        // The step from one angle to the next (radians), in degrees within (-180, 180].
        static float StepDegrees(float fromAngle, float toAngle);
    };

    Ball leftBall;
    Ball middleBall;
    Ball rightBall;
    // World units.
    float orbitRadius = 0.675f;
    float failMoveDistance = 10.0f;
    // Seconds.
    float failMoveDuration = 1.0f;
    float resetFadeInDuration = 0.5f;
    float resetWaitDuration = 1.0f;
    std::string dropSFX;

    bool IsFailing() const { return isFailing; }

protected:
    void Start() override;
    void Update() override;

private:
    std::array<Ball*, 3> Balls() { return {&leftBall, &middleBall, &rightBall}; }
    void UpdateBallPosition(Ball& ball) const;
    void OnDrag(Ball& ball);
    void OnDragEnd(Ball& ball);
    void CheckBallCompletion(Ball& ball);
    void CheckWinCondition();
    void TriggerFail();
    void ResetLevel();
    void SetTracesEnabled(bool enabled);

    glm::vec3 ballInitialLocalPosition{0.0f};
    bool isFailing = false;
    Engine::Sequence _failSequence;
};

}  // namespace Plumwick::Levels
