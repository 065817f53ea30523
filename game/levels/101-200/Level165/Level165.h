#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/Color.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class Collision2D;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace Engine

namespace Plumwick::Tools {
class Toucher;
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// A ball hangs above walls that turn with the phone's sideways tilt once tapped; a tap on the ball
// lets it fall, and it must pass through the box. Out of the play area, under the screen, or at rest
// off a safe wall, it fails and the level sets itself up again.
class Level165 final : public MainLevelBase {
public:
    enum class ControlType { VelocityBased = 0, AngleBased = 1 };

    // One turnable wall.
    struct Wall {
        Engine::Ref<Tools::Toucher> Toucher;
        // Its object is the one that turns.
        Engine::Ref<Engine::SpriteRenderer> WallSprite;
        Engine::Ref<Engine::SpriteRenderer> OutlineRenderer;
        Engine::Ref<AnimationTrigger> OutlineTrigger;
        glm::quat InitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
        // Degrees turned in angle mode.
        float CurrentAngleOffset = 0.0f;
    };

    static constexpr float FAIL_Y = -15.0f;
    static constexpr float RESET_DELAY_SECONDS = 1.5f;

    std::vector<Wall> _walls;
    Engine::Ref<Tools::TriggerEmitter> _targetBoxEmitter;
    Engine::Ref<Tools::TriggerEmitter> _outBoxEmitter;
    Engine::Ref<Tools::TriggerEmitter> _ballTriggerEmitter;
    Engine::Ref<AnimationTrigger> _ballOutline;
    Engine::Ref<Tools::Toucher> _ballToucher;
    Engine::Ref<Engine::Rigidbody2D> _ballRb;
    Engine::Ref<Engine::SpriteRenderer> _ballRenderer;
    Engine::Ref<Engine::ParticleSystem> _ballDeadParticle;
    Engine::Color _defaultWallColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color _clickedWallColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color _failBallColor{1.0f, 0.0f, 0.0f, 1.0f};
    float _failIfStuckDuration = 1.5f;
    float _minVelocityThreshold = 0.1f;
    std::string _safeWallTag = "CustomTag1";
    std::string _trapTag = "CustomTag2";
    ControlType _controlType = ControlType::AngleBased;
    float _rotationSpeed = 150.0f;
    float _maxTiltAngle = 45.0f;
    float _inputSmoothing = 10.0f;
    float _deadzone = 0.05f;
    std::string fallSFX = "147_Move_Whoosh_Short";
    std::string bounceSFX = "14_Ball_Bounce";
    std::string switchSFX = "18_Switch_On";

    // The selected wall's index in _walls, or -1.
    int ActiveWallIndex() const { return _activeWall; }
    bool IsBallReleased() const { return _isBallReleased; }
    bool IsLevelEnded() const { return _isLevelEnded; }

protected:
    void Start() override;
    void Update() override;

private:
    void Release();
    void OnWallClicked(size_t index);
    void HandleWallSelection(size_t clickedWall);
    void SetWallVisual(Wall& wall, bool isActive);
    void UpdateTiltControl(float deltaTime);
    void UpdateStuckCheck(float deltaTime);
    bool IsTouchingTag(const std::string& targetTag) const;
    void OnTargetEntered(Engine::Collider2D& other);
    void OnOutBoxExited(Engine::Collider2D& other);
    void OnBallCollision(const Engine::Collision2D& collision);
    bool IsBall(const Engine::Collider2D& collider) const;
    void LevelComplete();
    void LevelFail();
    void ResetLevel();

    int _activeWall = -1;
    bool _isBallReleased = false;
    bool _isLevelEnded = false;
    float _stuckTimer = 0.0f;
    glm::vec3 _ballStartPos{0.0f};
    float _currentSmoothInput = 0.0f;
    Engine::Color _ballOriginalColor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec3 _ballStartScale{1.0f};
    // The wall taps' subscriptions, so they can be dropped again.
};

}  // namespace Plumwick::Levels
