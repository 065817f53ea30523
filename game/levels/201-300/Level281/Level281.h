#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class SceneObject;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class TraceMaker;
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A box driven round a looped route by taps: stopped beside a ball it takes the ball aboard, stopped
// beside the big box it drops its ball into the next place there. Three delivered balls win.
class Level281 final : public MainLevelBase {
public:
    static constexpr const char* BALL_TAG = "CustomTag1";
    static constexpr const char* BIG_BOX_TAG = "CustomTag2";
    static constexpr float ON_SEGMENT_TOLERANCE = 0.1f;
    static constexpr float REACHED_DISTANCE = 0.05f;

    struct Ball {
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Engine::Collider2D> Collider;
        Engine::Ref<Tools::TraceMaker> TraceMaker;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        Engine::Ref<Engine::SpriteRenderer> OutlineSpriteRenderer;
        bool IsCollected = false;
        bool IsInBox = false;
        Engine::Color DefaultColor;
    };

    struct TransportBox {
        Engine::Ref<Engine::SpriteRenderer> SpriteRenderer;
        Engine::Ref<Tools::Toucher> Toucher;
        Engine::Ref<Tools::TriggerEmitter> TriggerEmitter;
        Engine::Ref<Engine::SceneObject> BallSlot;
        Engine::Ref<AnimationTrigger> OutlineAnimation;
        bool IsMoving = false;
        Ball* CurrentHeldBall = nullptr;
        std::vector<Ball*> NearbyBalls;
        bool IsNearBigBox = false;
    };

    std::string _moveStartSFX = "217_Train_Whistle";
    std::string _moveLoopSFX = "281_Train_Ride_Loop";
    std::string _moveStopSFX = "281_Train_Stop";
    std::string _jumpSFX = "281_Boing_Jump";
    TransportBox _transportBox;
    std::vector<Ball> _balls;
    std::vector<Engine::Ref<Engine::SceneObject>> _bigBoxSlots;
    std::vector<Engine::Ref<Engine::SceneObject>> _routePoints;
    float _referenceEdgeLength = 5.0f;
    float _edgeCompleteTime = 2.5f;
    int _targetBallCount = 3;

    // The index of the point a box at `box` first drives to: the end of the segment it lies on,
    // else the nearest point (the earliest among equals); 0 with fewer than two points.
    static int InitialTargetIndex(const std::vector<glm::vec3>& route, const glm::vec3& box);
    // The point to drive to after `current`, passing over points already within reach of `box`;
    // none when every point is within reach, after one pass over the route.
    struct Step {
        int reached;
        std::optional<int> target;
    };
    static Step NextTarget(const std::vector<glm::vec3>& route, int current, const glm::vec3& box);

    int CurrentRouteIndex() const { return _currentRouteIndex; }
    int CollectedBallCount() const { return _collectedBallCount; }
    bool IsCompleted() const { return _isLevelCompleted; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::vector<glm::vec3> RoutePositions() const;
    void OnBoxTouched();
    void StartBox();
    void StopBox();
    void MoveToNextPoint();
    void OnBoxTriggerEnter(Engine::Collider2D& other);
    void OnBoxTriggerExit(Engine::Collider2D& other);
    Ball* BallOf(const Engine::Collider2D& collider);
    void CheckAutoUnload();
    void OnBallTouched(Ball& ball);
    void LoadBallToBox(Ball& ball);
    void UnloadBallToBigBox();
    void CheckWinCondition();

    float _movementSpeed = 2.0f;
    int _currentRouteIndex = 0;
    int _collectedBallCount = 0;
    bool _isLevelCompleted = false;
    Engine::Tween _moveTween;
};

}  // namespace Plumwick::Levels
