#pragma once

#include <set>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/async/Routine.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class Dragger;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

class Level248_SquishableBall;

// A bar lying like a seesaw with a zone at each end: every ball in the left zone tips it left and
// everything returns; every ball in the right zone tips it right onto the small balls, and the
// bar's edge reaching the ground releases the balls and solves the level.
class Level248 final : public MainLevelBase {
public:
    static constexpr const char* CircleTag = "CustomTag1";
    static constexpr const char* GroundTag = "CustomTag2";

    std::vector<Engine::Ref<Tools::Dragger>> draggers;
    Engine::Ref<Tools::TriggerEmitter> leftCorner;
    Engine::Ref<Tools::TriggerEmitter> rightCorner;
    Engine::Ref<Engine::Rigidbody2D> barRb;
    Engine::Ref<Tools::TriggerEmitter> barEdgeTrigger;
    std::vector<Engine::Ref<Engine::Collider2D>> barInteriorColliders;
    std::vector<Engine::Ref<Level248_SquishableBall>> rightBalls;
    Engine::Ref<AnimationTrigger> outlinerAnimationTrigger;
    float tipTorque = 120.0f;
    float torqueRampDuration = 2.0f;
    float bigRadius = 5.0f;
    float smallRadius = 2.5f;
    float barResetDelay = 5.0f;
    float barFadeInDuration = 0.5f;
    // Audio
    std::string moveWhooshShortSfx;

    const std::set<Engine::Transform*>& InLeft() const { return _inLeft; }
    const std::set<Engine::Transform*>& InRight() const { return _inRight; }
    bool IsEnded() const { return _ended; }
    bool IsTippedRight() const { return _tippedRight; }
    bool IsPhysicsReleased() const { return _physicsReleased; }

protected:
    void Start() override;

private:
    void OnLeftEnter(Engine::Collider2D& other);
    void OnLeftExit(Engine::Collider2D& other);
    void OnRightEnter(Engine::Collider2D& other);
    void OnRightExit(Engine::Collider2D& other);
    void OnDragEnded(Engine::Transform& ball);
    void OnBarEdgeTriggerEnter(Engine::Collider2D& other);
    void EvaluateWin();
    void SetDraggersActive(bool active);
    void TipBar(float torque);
    Engine::Routine TipRoutine(float torque);
    Engine::Routine ResetBarRoutine();
    void ReleaseBalls();

    std::set<Engine::Transform*> _inLeft;
    std::set<Engine::Transform*> _inRight;
    int ballCount = 0;
    bool _ended = false;
    bool _tippedRight = false;
    bool _physicsReleased = false;
    glm::vec2 _barInitialPosition{0.0f};
    float _barInitialRotation = 0.0f;
    std::vector<glm::vec3> _draggerInitialLocalPositions;
};

}  // namespace Plumwick::Levels
