/*
 * Holds the tuning, scene links and round state of a level played by shaking the phone. The public
 * references and radii are filled in from outside, and playerCircle must be set before Start,
 * which subscribes to it. The private fields describe the current round and go back to their
 * resting values in ResetToStart, except the input mode, which Start settles once.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "game/levels/framework/MainLevelBase.h"

class AnimationTrigger;

namespace Engine {
class Collider2D;
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Plumwick::Tools {
class TriggerEmitter;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels {

// Each shake moves the circling ball out to the next elliptical orbit (from the outermost back in
// by one); a wall bursts it, the red ball wins.
class Level150 final : public MainLevelBase {
public:
    enum class ShakeInputMode : int32_t { Auto = 0, Gyroscope = 1, Accelerometer = 2 };

    static constexpr const char* WallTag = "CustomTag1";
    static constexpr const char* TargetTag = "CustomTag2";
    static constexpr float RESET_GRACE_SECONDS = 0.2f;
    static constexpr float FADE_SECONDS = 0.5f;

    ShakeInputMode inputMode = ShakeInputMode::Auto;
    std::string orbitMoveSFX = "57_Move_Whoosh_1";
    std::string wallHitSFX = "45_Poof_Explosion_Pop";
    std::string mergeSFX = "87_Boost_On";
    Engine::Ref<Engine::ParticleSystem> _playerExplode;
    Engine::Ref<AnimationTrigger> _playerOutline;
    Engine::Ref<AnimationTrigger> _targetBallOutline;
    Engine::Ref<Engine::SpriteRenderer> _blueBall;
    Engine::Ref<Engine::SpriteRenderer> _redBall;
    Engine::Ref<Engine::Transform> _orbitCenter;
    Engine::Ref<Tools::TriggerEmitter> playerCircle;
    // Horizontal radii from inner to outer, since a shake steps through them by index. If empty,
    // shakes do nothing.
    std::vector<float> _orbitRadii;
    // Vertical radius divided by horizontal, so above 1 the orbits are taller than wide.
    float _ellipseRatio = 1.8f;
    // Seconds for one turn. The speed is divided by it, so it must not be zero.
    float _oneLapDuration = 5.0f;
    bool _startClockwise = false;
    // Applies to the gyroscope only; the accelerometer has its own limit below.
    float _shakeThreshold = 2.5f;
    float _transitionDuration = 0.5f;
    float _failResetDelay = 1.0f;
    float _accelerometerShakeThreshold = 1.2f;
    float _accelerometerGravitySmoothing = 8.0f;
    // With these defaults the orbit change of 0.5 seconds outlasts this wait and decides how soon
    // the next shake counts.
    float _shakeCooldown = 0.35f;

    // Where the ball stands on the orbit of this horizontal radius at this angle, from the centre.
    glm::vec3 OrbitOffset(float radiusX, float angleDegrees) const;

    ShakeInputMode ResolvedInputMode() const { return _resolvedInputMode; }
    int CurrentOrbitIndex() const { return _currentOrbitIndex; }
    float CurrentAngle() const { return _currentAngle; }
    bool IsChangingOrbit() const { return _isChangingOrbit; }
    bool IsGameEnded() const { return _isGameEnded; }

protected:
    void Start() override;
    void Update() override;

private:
    void InitInput();
    void UpdateBallPosition();
    void CheckInput();
    bool IsAccelerometerShaking();
    void MoveToNextOrbit();
    void FailLevel();
    void LevelCompleted();
    void ResetToStart();
    void OnContact(Engine::Collider2D& other);

    // -1 while the ball rests in the centre. During a change it already names the orbit being
    // approached.
    int _currentOrbitIndex = -1;
    float _currentAngle = 0.0f;
    bool _isChangingOrbit = false;
    bool _isGameEnded = false;
    float _currentRadiusX = 0.0f;
    ShakeInputMode _resolvedInputMode = ShakeInputMode::Accelerometer;
    glm::vec3 _smoothedGravity{0.0f};
    bool _hasGravitySample = false;
    double _nextShakeTime = 0.0;
    Engine::Tween _radiusTween;
};

}  // namespace Plumwick::Levels
