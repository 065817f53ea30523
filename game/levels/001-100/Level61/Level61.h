#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class ToucherMultiTouch;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// The blue circle moves away from the finger that presses it; push it into a side circle that
// another finger holds. A side circle nobody holds flees.
class Level61 final : public MainLevelBase {
public:
    struct SideCircle {
        Engine::Ref<Tools::ToucherMultiTouch> circleToucher;
        Engine::Ref<Tools::TriggerEmitter> circleTE;
        // Kinematic at start.
        Engine::Ref<Engine::Rigidbody2D> circleRigidbody2D;
        Engine::Ref<Engine::Transform> escapePoint;
        Engine::Ref<Engine::Transform> originalPoint;
        Engine::Ref<Engine::Transform> CircleMiddlePoint;
        Engine::Ref<Engine::SpriteRenderer> CircleViewSpriteRenderer;
        bool AtOriginalPoint() const { return atOriginalPoint; }

    private:
        friend class Level61;
        bool atOriginalPoint = true;
    };

    static constexpr const char* BLUE_CIRCLE_TAG = "CustomTag1";
    static constexpr const char* STOPPER_TAG = "CustomTag2";
    // Seconds the blue circle takes no press after a border sends it back.
    static constexpr float BOUNCE_LOCK_SECONDS = 0.5f;

    Engine::Ref<Tools::ToucherMultiTouch> blueCircle;
    Engine::Ref<Engine::Rigidbody2D> blueCircleRigidbody2D;
    Engine::Ref<Engine::Collider2D> blueCircleCollider2D;
    std::vector<SideCircle> sideCircles;
    std::vector<Engine::Ref<Tools::TriggerEmitter>> constraints;
    Engine::Ref<Engine::Transform> circleWinPoint;
    // World units.
    float moveDistance = 1.0f;
    float moveDuration = 0.2f;
    float sideCircleForceMagnitude = 1.0f;
    // World units per second.
    float moveSpeed = 5.0f;
    float blueCircleBounceMagnitude = 0.5f;
    std::string whooshSFX;
    std::string wrongSFX;
    std::string fluteSFX;

    glm::vec2 blueCircleMovingdirection{0.0f};
    bool isMoving = false;

protected:
    void Start() override;

private:
    void OnBlueCirclePressed();
    void StartPush(const glm::vec2& target);
    void StopPush();
    Engine::Routine PushRoutine(glm::vec2 target);
    void OnBorderEntered(Engine::Collider2D& other);
    void OnSideCircleEntered(size_t index, Engine::Collider2D& other);
    void Flee(SideCircle& circle);
    void WinWith(size_t index);

    Engine::RoutineHandle _pushRoutine;
};

}  // namespace Plumwick::Levels
