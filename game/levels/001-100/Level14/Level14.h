#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Circles drift across the screen and change colour after a while; a tap reverses a circle. Every
// circle has to leave the screen, but only once it has changed colour.
class Level14 final : public MainLevelBase {
public:
    // One drifting circle.
    struct MovingCircle {
        Engine::Ref<Tools::Toucher> circleToucher;
        Engine::Ref<Engine::Collider2D> circleCollider2D;
        Engine::Ref<Engine::Rigidbody2D> circleRb;
        Engine::Ref<Tools::AutoColorTween> circleColorTween;
        Engine::Ref<Engine::SpriteRenderer> circleSprite;
        glm::vec3 initialVelocity{0.0f};
        // World units per second.
        float velocityMagnitude = 1.0f;
        // Seconds.
        float colorChangeTime = 6.0f;
        bool isColorChanged = false;
        glm::vec3 initialPosition{0.0f};
        Engine::RoutineHandle colorChangeRoutine;

        void Initialize();
        void StartColorChangeRoutine();
        void StopColorChangeRoutine();
        void ResetCircle();
        void ChangeVelocityDirection();

    private:
        void ApplyStartVelocity();
        // The timer runs on the service locator's object, so it is not tied to the level's objects;
        // it checks that the level is still there before it touches the circle.
        static Engine::Routine ColorChangeRoutine(Engine::Ref<Engine::Component> owner, MovingCircle* circle,
                                                  float seconds);
        Engine::Component* RoutineHost() const;

        Engine::Ref<Engine::Component> _owner;
        Engine::Ref<Engine::Component> _routineHost;
        friend class Level14;
    };

    std::vector<MovingCircle> movingCircles;
    Engine::Ref<Tools::TriggerEmitter> sceneBoundsTE;
    Engine::Ref<Engine::SceneObject> crossSign;
    std::vector<Engine::Ref<AnimationTrigger>> crossSignOuterAnimationTriggers;
    std::string wrongSFX;
    std::string bounceSFX;
    int exitingCircleCount = 0;
    bool isLevelReseting = false;

    void CheckWin();
    void ResetLevel();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnCircleClicked(size_t index);
    void OnSceneBoundsExit(Engine::Collider2D& other);
};

}  // namespace Plumwick::Levels
