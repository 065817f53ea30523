#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"
#include "game/levels/kit/CachedSound.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Rigidbody2D;
}  // namespace Engine

namespace Plumwick::Tools {
class AutoColorTween;
class Dragger;
class Toucher;
class TraceMaker;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A tapped ball flies down; dragged boxes catch it and send it on in their printed direction, a wall
// blows it up, and once it leaves the last unvisited box the doors open onto the exit.
class Level79 final : public MainLevelBase {
public:
    enum class RedirectDirection : int32_t {
        Up = 0,
        Down = 1,
        Left = 2,
        Right = 3,
        UpLeft = 4,
        UpRight = 5,
        DownLeft = 6,
        DownRight = 7
    };
    // The unit vector of a direction (y up); any other value is (0, 0).
    static glm::vec2 DirectionVector(RedirectDirection direction);

    struct RedirectBox {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<Engine::Collider2D> collider;
        Engine::Ref<AnimationTrigger> hitRingAnimation;
        Engine::Ref<Tools::AutoColorTween> BoxColorTween;
        Engine::Ref<Tools::Dragger> BoxDragger;
        RedirectDirection direction = RedirectDirection::Down;
        glm::vec3 initialPosition{0.0f};
        // The ball has passed through this box since the last reset.
        bool onHitted = false;

        void PlayHitFeedback() const;
    };

    struct DoorPiece {
        Engine::Ref<Engine::Transform> root;
        Engine::Ref<AnimationTrigger> DoorAnimation;
        glm::vec3 initialPosition{0.0f};

        void ResetDoor() const;
    };

    Engine::Ref<Engine::Transform> ballRoot;
    // Taken from the ball's object when they are not set.
    Engine::Ref<Engine::Rigidbody2D> ballRigidbody;
    Engine::Ref<Tools::TriggerEmitter> ballTriggerEmitter;
    Engine::Ref<Tools::Toucher> ballToucher;
    Engine::Ref<Tools::TraceMaker> ballTrace;
    Engine::Ref<Tools::AutoColorTween> ballColorTween;
    std::vector<Engine::Ref<AnimationTrigger>> ballExplodeAnimations;
    std::vector<Engine::Ref<AnimationTrigger>> ballGoalRingAnimations;
    // World units per second.
    float ballSpeed = 6.0f;
    std::vector<RedirectBox> redirectBoxes;
    std::vector<DoorPiece> doorPieces;
    std::vector<Engine::Ref<Engine::Collider2D>> wallColliders;
    Engine::Ref<Engine::Collider2D> exitCollider;
    Engine::Color idleShapesColor{0.0f, 0.62352943f, 0.85882354f, 1.0f};
    Engine::Color inSideColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Kept for the designer; the level does not read it.
    Engine::Color winShapesColor{0.3137255f, 0.7882353f, 0.5058824f, 1.0f};
    float pauseOnBoxDuration = 0.5f;
    float failResetDelay = 0.7f;
    float winDelay = 1.0f;
    float winColorDelay = 0.4f;
    std::string switchOnSfx;
    std::string heartbeastSfx;
    std::string expSfx;

    bool BallLaunched() const { return _ballLaunched; }
    bool IsPausedOnBox() const { return _isPausedOnBox; }
    bool IsFailResetInProgress() const { return _isFailResetInProgress; }
    bool HasWon() const { return _hasWon; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FindBallParts();
    void ResetLevel();
    void OnBallClicked();
    void SetOff();
    void OnBallTriggerEnter(Engine::Collider2D& other);
    void OnBoxHit(RedirectBox& box);
    void OnWallHit();
    void OnExitReached();
    void StopBall() const;

    Kit::CachedSound _cachedSound;
    glm::vec3 _ballInitialPosition{0.0f};
    bool _ballLaunched = false;
    bool _isPausedOnBox = false;
    bool _isFailResetInProgress = false;
    bool _hasWon = false;
    glm::vec2 _currentDirection{0.0f};
    Engine::Tween _moveTween;
};

}  // namespace Plumwick::Levels
