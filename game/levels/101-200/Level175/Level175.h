#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;
class MicLevelReader;

namespace Engine {
class Collider2D;
class SceneObject;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}

namespace Plumwick::Levels {

// The voice lifts a ball up its track; once it first rises, small circles cross the screen one
// every two seconds, and each that touches the ball is drawn into it. A circle that gets past the
// far edge drops the ball and starts the attempt over; eating them all wins. No music while open.
class Level175 final : public MainLevelBase {
public:
    static constexpr const char* SmallCircleTag = "CustomTag1";
    // World x beyond which a moving circle is a miss, on either side.
    static constexpr float XBound = 3.5f;
    static constexpr float SpawnInterval = 2.0f;
    // Local height above yMin that counts as the first lift.
    static constexpr float SpawnRiseThreshold = 0.05f;

    Engine::Ref<Engine::SceneObject> ball;
    Engine::Ref<::MicLevelReader> micLevelReader;
    Engine::Ref<Tools::TriggerEmitter> ballInnerTrigger;
    // In spawn order.
    std::vector<Engine::Ref<Engine::SceneObject>> smallCircles;
    float yMin = -3.0f;
    float yMax = 2.5f;
    float smoothTime = 0.15f;
    float ballMaxSpeed = 8.0f;
    float smallCirclesSpeed = 1.6f;
    float suckSpeed = 6.0f;
    float suckEndDistance = 0.1f;
    float ballScaleTweenDuration = 0.25f;
    float ballScalePerEat = 0.15f;
    float failFreezeDuration = 0.5f;
    float ballDropDuration = 0.6f;
    float afterDropDelay = 0.3f;
    float smallCirclesFadeInDuration = 0.4f;
    // Full-scale decibels mapped to yMin and yMax.
    float dbMin = -50.0f;
    float dbMax = -5.0f;
    // Below this the ball sinks to yMin.
    float ballMoveEnabledDb = -45.0f;

    static constexpr glm::vec3 smallCirclesInitialScale{0.4f, 0.4f, 0.4f};

    // Where the ball heads for a loudness.
    float TargetYFor(float desibel) const;
    float TargetY() const { return _targetY; }
    bool SpawnStarted() const { return _spawnStarted; }
    int NextSpawnIndex() const { return _nextSpawnIndex; }
    bool IsResetting() const { return _isResetting; }
    size_t BeingSuckedCount() const { return _beingSucked.size(); }
    float BallScaleTarget() const { return _ballScaleTarget; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMicLevelReaded(float desibel);
    void OnBallInnerEnter(Engine::Collider2D& other);
    void MoveBall(float deltaTime);
    void ScheduleCircles(float deltaTime);
    void SuckCaughtCircles(float deltaTime);
    void MoveStartedCircles(float deltaTime);
    void TriggerFailAndReset();
    void DropBall();
    void RestoreSmallCirclesAndResume();
    void Resume();
    bool IsBeingSucked(const Engine::SceneObject& circle) const;

    float _targetY = 0.0f;
    float _yVelocity = 0.0f;
    std::vector<glm::vec3> _startPositions;
    glm::vec3 _ballStartLocalPos{0.0f};
    std::vector<float> _startDirections;
    bool _spawnStarted = false;
    int _nextSpawnIndex = 0;
    float _spawnTimer = 0.0f;
    bool _isResetting = false;
    int _nextSpawnIndexAtFail = 0;
    Engine::Ref<AnimationTrigger> _ballAnimationTrigger;
    std::vector<Engine::Ref<Engine::SceneObject>> _beingSucked;
    float _initialBallScale = 1.0f;
    float _ballScaleTarget = 1.0f;
    // Ends when the last circle is caught.
    Engine::Subscription _micLevelRead;
};

}  // namespace Plumwick::Levels
