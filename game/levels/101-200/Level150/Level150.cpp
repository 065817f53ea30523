/*
 * Runs an orbit game steered by shaking the phone. Each Update advances the angle, places the ball
 * and then tests the sensor; an accepted shake picks the next orbit and starts a tween that
 * carries the radius there. Trigger contacts arrive separately through OnContact and end the round
 * in FailLevel or LevelCompleted. The flag _isGameEnded stops Update and later contacts, and after
 * a failure ResetToStart clears it for a new round.
 */
#include "game/levels/101-200/Level150/Level150.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/device/Accelerometer.h"
#include "engine/device/Gyroscope.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

void Play(AnimationTrigger* trigger) {
    if (trigger != nullptr) {
        trigger->TriggerAnimation();
    }
}

}  // namespace

glm::vec3 Level150::OrbitOffset(float radiusX, float angleDegrees) const {
    // The angle is the ellipse's parameter, not the direction seen from the centre. Radius 0.65
    // with ratio 1.8 gives (0, 1.17) at 90 degrees.
    const float a = glm::radians(angleDegrees);
    return {radiusX * std::cos(a), radiusX * _ellipseRatio * std::sin(a), 0.0f};
}

void Level150::Start() {
    InitInput();
    if (Tools::TriggerEmitter* circle = playerCircle.Get()) {
        Keep(circle->onTriggerEnter2D.Listen([this](Engine::Collider2D& other) { OnContact(other); }));
    }
    ResetToStart();
}

void Level150::InitInput() {
    _resolvedInputMode = ShakeInputMode::Accelerometer;
    // The gyroscope is enabled only where it is supported and wanted. Even an explicit Gyroscope
    // setting falls back to the accelerometer if either call fails.
    if (inputMode != ShakeInputMode::Accelerometer && Engine::Gyroscope::IsSupported() &&
        Engine::Gyroscope::Enable()) {
        _resolvedInputMode = ShakeInputMode::Gyroscope;
    }
}

void Level150::Update() {
    if (_isGameEnded) {
        return;
    }
    if (_currentOrbitIndex >= 0 || _isChangingOrbit) {
        // A lap of 5 seconds is 72 degrees a second, negative when clockwise. fmod keeps the sign,
        // so a clockwise angle runs from 0 down towards -360.
        const float speed = (360.0f / _oneLapDuration) * (_startClockwise ? -1.0f : 1.0f);
        _currentAngle = std::fmod(_currentAngle + speed * Engine::Time::DeltaTime(), 360.0f);
    }
    // Placed before the input is read, so a shake accepted in this frame moves the ball from the
    // next one.
    UpdateBallPosition();
    if (!_isChangingOrbit) {
        CheckInput();
    }
}

void Level150::UpdateBallPosition() {
    Engine::SpriteRenderer* ball = _blueBall.Get();
    const Engine::Transform* center = _orbitCenter.Get();
    if (ball == nullptr || center == nullptr) {
        return;
    }
    const float radius = _currentOrbitIndex < 0 && !_isChangingOrbit ? 0.0f : _currentRadiusX;
    ball->GetSceneObject().GetTransform().SetLocalPosition(center->LocalPosition() +
                                                           OrbitOffset(radius, _currentAngle));
}

void Level150::CheckInput() {
    if (Engine::Time::TimeSinceStart() < _nextShakeTime) {
        return;
    }
    bool shaking = false;
    if (_resolvedInputMode == ShakeInputMode::Gyroscope) {
        const std::optional<glm::vec3> user = Engine::Gyroscope::UserAcceleration();
        shaking = user && glm::length(*user) > _shakeThreshold;
    } else {
        shaking = IsAccelerometerShaking();
    }
    if (shaking) {
        _nextShakeTime = Engine::Time::TimeSinceStart() + _shakeCooldown;
        MoveToNextOrbit();
    }
}

bool Level150::IsAccelerometerShaking() {
    const std::optional<glm::vec3> reading = Engine::Accelerometer::Reading();
    if (!reading) {
        return false;
    }
    // The first reading becomes the gravity estimate and cannot count as a shake, having nothing
    // to be compared with.
    if (!_hasGravitySample) {
        _smoothedGravity = *reading;
        _hasGravitySample = true;
        return false;
    }
    // The share of the gap closed this frame depends on the frame time. At 60 frames a second and
    // smoothing 8 it is about 0.125, so a jolt of 1.5 leaves 1.31 and passes the threshold of 1.2,
    // while 1.3 leaves 1.14 and does not.
    const float k =
        std::clamp(1.0f - std::exp(-_accelerometerGravitySmoothing * Engine::Time::DeltaTime()), 0.0f, 1.0f);
    _smoothedGravity += (*reading - _smoothedGravity) * k;
    return glm::length(*reading - _smoothedGravity) > _accelerometerShakeThreshold;
}

void Level150::MoveToNextOrbit() {
    // Has to come before the flag is raised: with no tween to lower it again, input would stay
    // blocked.
    if (_orbitRadii.empty()) {
        return;
    }
    _isChangingOrbit = true;
    Engine::Audio::StopAllOfSound(orbitMoveSFX);
    Kit::PlaySoundOnce(orbitMoveSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    const int last = static_cast<int>(_orbitRadii.size()) - 1;
    // With three orbits, shakes lead to 0, 1, 2, 1, 2 and so on. A single orbit stays at 0,
    // because max stops the index from going below it. Only leaving the centre resets the angle.
    if (_currentOrbitIndex < 0) {
        _currentOrbitIndex = 0;
        _currentAngle = 0.0f;
    } else if (_currentOrbitIndex >= last) {
        _currentOrbitIndex = std::max(last - 1, 0);
    } else {
        ++_currentOrbitIndex;
    }
    Play(_playerOutline.Get());
    // The old tween goes first so that two never write the radius at once. OutBack overshoots the
    // new radius before settling on it, and input stays closed until the tween completes.
    _radiusTween.Kill();
    _radiusTween =
        Engine::Tweens::Float(_currentRadiusX, _orbitRadii[static_cast<size_t>(_currentOrbitIndex)],
                              _transitionDuration, [this](float radius) { _currentRadiusX = radius; })
            .SetEase(Engine::Ease::OutBack)
            .SetTarget(GetTransform())
            .OnComplete([this] { _isChangingOrbit = false; });
}

void Level150::FailLevel() {
    if (_isGameEnded) {
        return;
    }
    // With Update stopped, the ball stays where it hit. The fade of 0.5 seconds fits inside the
    // default reset delay of 1 second.
    _isGameEnded = true;
    Kit::PlaySoundOnce(wallHitSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    if (Engine::SpriteRenderer* ball = _blueBall.Get()) {
        Engine::Tweens::Kill(*ball);
        Engine::RendererTweens::Fade(*ball, 0.0f, FADE_SECONDS);
    }
    if (Engine::ParticleSystem* burst = _playerExplode.Get()) {
        burst->Play();
    }
    Play(_playerOutline.Get());
    ExtensionMethods::WaitAndDo(*this, _failResetDelay, [this] { ResetToStart(); });
}

void Level150::LevelCompleted() {
    if (_isGameEnded) {
        return;
    }
    _isGameEnded = true;
    Kit::PlaySoundOnce(mergeSFX);
    PlayHaptic(HapticPresetType::Success);
    Play(_targetBallOutline.Get());
    Engine::SpriteRenderer* blue = _blueBall.Get();
    Engine::SpriteRenderer* red = _redBall.Get();
    if (blue == nullptr || red == nullptr) {
        Win(1.0f, 1.5f);
        return;
    }
    Engine::Transform& blueTransform = blue->GetSceneObject().GetTransform();
    Engine::Transform& redTransform = red->GetSceneObject().GetTransform();
    // Read once before the tweens start, so both swells build on the resting scale: 0.5 goes to
    // 0.6 and then to 0.7.
    const glm::vec3 redScale = redTransform.LocalScale();
    Engine::Tweens::CreateSequence()
        .Join(Engine::TransformTweens::Move(blueTransform, redTransform.Position(), 0.35f)
                  .SetEase(Engine::Ease::OutQuad))
        .Join(Engine::TransformTweens::Scale(blueTransform, glm::vec3(0.0f), 0.25f)
                  .SetEase(Engine::Ease::InBack))
        .Join(Engine::TransformTweens::Scale(redTransform, redScale * 1.2f, 0.2f))
        .Append(Engine::TransformTweens::Scale(redTransform, redScale * 1.4f, 0.5f)
                    .SetEase(Engine::Ease::OutElastic))
        .SetTarget(GetTransform())
        .OnComplete([this] {
            Play(_targetBallOutline.Get());
            Win(1.0f, 1.5f);
        });
}

void Level150::ResetToStart() {
    // Killed before the radius is zeroed, or a running tween would write over it.
    _radiusTween.Kill();
    _isChangingOrbit = false;
    _isGameEnded = false;
    _currentOrbitIndex = -1;
    _currentAngle = 0.0f;
    _currentRadiusX = 0.0f;
    _hasGravitySample = false;
    _smoothedGravity = glm::vec3(0.0f);
    _nextShakeTime = Engine::Time::TimeSinceStart() + RESET_GRACE_SECONDS;
    for (Engine::SpriteRenderer* ball : {_blueBall.Get(), _redBall.Get()}) {
        if (ball != nullptr) {
            // A fade still running would go on lowering the alpha that is restored below.
            Engine::Tweens::Kill(*ball);
        }
    }
    if (Engine::SpriteRenderer* ball = _blueBall.Get()) {
        Engine::Color color = ball->GetColor();
        color.a = 1.0f;
        ball->SetColor(color);
    }
    UpdateBallPosition();
}

void Level150::OnContact(Engine::Collider2D& other) {
    if (_isGameEnded) {
        return;
    }
    if (other.GetSceneObject().CompareTag(WallTag)) {
        FailLevel();
    } else if (other.GetSceneObject().CompareTag(TargetTag)) {
        LevelCompleted();
    }
}

}  // namespace Plumwick::Levels
