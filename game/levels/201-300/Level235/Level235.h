#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

namespace Engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class ShakeDetector;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball travels back and forth from box to box; the box it sits in rocks, and a shake of the phone
// bursts that box only. Every box burst sends the ball to the middle and wins.
class Level235 final : public MainLevelBase {
public:
    struct Box {
        // Its position is the box's centre and it is what rocks; its first child plays the box's
        // animation, its second is the explosion.
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Transform> hitPoint;
        Engine::Ref<Engine::SpriteRenderer> sprite;
        Engine::Ref<Tools::TriggerEmitter> trigger;
    };

    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    std::string _ballTag = "CustomTag1";
    float _travelTimePerBox = 2.0f;
    float _reachCenterDistance = 0.05f;
    // In travel order.
    std::vector<Box> _boxes;
    Engine::Ref<Tools::ShakeDetector> _shakeDetector;
    float _shakeAngularSpeed = 520.0f;
    float _shakeAngle = 10.0f;
    float _winMoveDuration = 0.6f;
    std::string shake = "10_Shake";
    std::string spaceExp = "131_Space_Explosion_Poof";

    bool IsBurst(int index) const { return _disabled.at(static_cast<size_t>(index)); }
    int ShakingBox() const { return _shakingBox; }
    int TargetIndex() const { return _targetIndex; }
    int CurrentIndex() const { return _currentIndex; }
    bool Won() const { return _won; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    bool IsValid(int index) const { return index >= 0 && index < static_cast<int>(_boxes.size()); }
    void BeginMoveToTarget();
    void ReachBoxCenter(int index);
    void SetNextTargetFromCurrent();
    void OnBallEnter(int index, Engine::Collider2D& other);
    void OnBallExit(int index, Engine::Collider2D& other);
    void StopShaking();
    void HandleShake();
    void DoWin();

    std::vector<bool> _disabled;
    std::vector<bool> _canDestroy;
    int _currentIndex = -1;
    int _targetIndex = 0;
    int _direction = 1;
    int _shakingBox = -1;
    bool _won = false;
    glm::vec2 _moveDir{0.0f};
    float _moveSpeed = 0.0f;
    bool _moving = false;
    float _shakeT = 0.0f;
    bool _enteredTargetTrigger = false;
    int _enteredBoxIndex = -1;
};

}  // namespace Plumwick::Levels
