/*
 * Turns a ball by the phone's motion and throws off one stick for each full turn. Each frame reads
 * a turning speed, rotates the ball and adds the angle to the lap; a full lap releases the next
 * stick in list order, and the last one completes the level. The sign of the latest speed also
 * decides which way a stick is flung. Completion stops the input, so the ball stays still from
 * then on.
 */
#include "game/levels/101-200/Level195/Level195.h"

#include <cmath>
#include <string>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/kit/readers/ScreenTurnRate.h"
#include "game/levels/kit/readers/SensorInputMode.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {
namespace {

constexpr int EXPECTED_STICKS = 4;
// Closer than this to the ball's centre, a stick flies off along x.
constexpr float MIN_OUTWARD_DISTANCE = 0.01f;

}  // namespace

void Level195::Start() {
    if (_ballRoot.Get() == nullptr) {
        Engine::Log::Error("Level195: BallRoot missing.");
        SetEnabled(false);
        return;
    }
    if (_sticks.empty()) {
        Engine::Log::Error("Level195: Sticks missing.");
        SetEnabled(false);
        return;
    }
    // Only a warning: the level plays with any number above zero, and the win comes after as many
    // turns as there are entries.
    if (_sticks.size() != EXPECTED_STICKS) {
        Engine::Log::Warning("Level195: Expected 4 sticks but got " + std::to_string(_sticks.size()) +
                             ". Win may happen early.");
    }
    // A null entry keeps its place in the list, so it still costs the player a full turn.
    for (size_t i = 0; i < _sticks.size(); ++i) {
        if (_sticks[i].Get() == nullptr) {
            Engine::Log::Warning("Level195: Stick index " + std::to_string(i) +
                                 " is NULL in Inspector. It will be skipped.");
        }
    }
    _nextStickIndex = 0;
    _completed = false;
    _lapProgressRad = 0.0f;
    _lastSign = 0;
    _lastAngularSpeedDegPerSec = 0.0f;
    // Starts from the angle the ball already has, so the first movement does not make it jump.
    _ballAngleDeg = _ballRoot->GetTransform().EulerAngles().z;
    InitInput();
}

void Level195::InitInput() {
    _resolvedInputMode = Tools::ResolveSensorInputMode(_inputMode);
    _accelerationState = {};
}

void Level195::Update() {
    if (!_completed) {
        UpdateRotationFromInput();
    }
}

float Level195::ReadAngularSpeedDegPerSecFromInput() {
    // The settings in their declared order: sensitivity, smoothing, dead zone, flat-phone limit.
    const Tools::GravityAngleRateSettings settings{_accelerometerSensitivity, _accelerometerSmoothing,
                                                   _accelerometerDeadZoneDegPerSec,
                                                   _accelerometerMinPlaneMagnitude};
    return Tools::ScreenTurnRateDegPerSec(_resolvedInputMode == RotationInputMode::Gyroscope,
                                          _gyroSensitivity, _accelerationState, settings);
}

// Speed is in degrees per second and the lap in radians. The ball's angle keeps its sign, whereas
// the lap adds sizes only, so turning either way can fill it.
void Level195::UpdateRotationFromInput() {
    const float speed = ReadAngularSpeedDegPerSecFromInput();
    const float corrected = _invertGyroDirection ? -speed : speed;
    _lastAngularSpeedDegPerSec = corrected;
    // The threshold looks at the size of the speed. Slower movement turns nothing and adds
    // nothing, but the lap gathered so far is kept.
    if (std::abs(speed) < _minAngularSpeedToCount) {
        // A pause forgets the direction only, so the next movement goes on with the turn.
        _lastSign = 0;
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    _ballAngleDeg += corrected * deltaTime;
    _ballRoot->GetTransform().SetEulerAngles({0.0f, 0.0f, _ballAngleDeg});

    const float step = corrected * deltaTime * Engine::Mathf::DEG2RAD;
    if (_requireContinuousSameDirection) {
        const int direction = step > 0.0f ? 1 : -1;
        // Turning back discards the lap: after 300 degrees one way, the first step the other way
        // starts again from zero. A last sign of 0, at the start or after a pause, matches either
        // direction.
        if (_lastSign != 0 && _lastSign != direction) {
            _lapProgressRad = 0.0f;
        }
        _lastSign = direction;
    }
    _lapProgressRad += std::abs(step);
    if (_lapProgressRad >= TWO_PI) {
        // Subtracts a turn instead of clearing, so the surplus counts: 350 degrees plus a step of
        // 20 releases a stick and leaves 10 for the next lap. One frame releases at most one
        // stick.
        _lapProgressRad -= TWO_PI;
        BreakNextStick();
    }
}

void Level195::BreakNextStick() {
    if (_nextStickIndex >= static_cast<int>(_sticks.size())) {
        return;
    }
    if (AnimationTrigger* trigger = _animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    Engine::SceneObject* stick = _sticks[static_cast<size_t>(_nextStickIndex)].Get();
    // Moves on before the null check, so an empty entry is passed over and cannot hold up the
    // sticks behind it.
    ++_nextStickIndex;
    const bool last = _nextStickIndex >= static_cast<int>(_sticks.size());
    if (stick == nullptr) {
        if (last) {
            CompleteLevel();
        }
        return;
    }
    Engine::Transform& transform = stick->GetTransform();
    Engine::Tweens::Kill(transform, true);
    const glm::vec3 position = transform.Position();
    const glm::vec3 outward = position - _ballRoot->GetTransform().Position();
    // The fallback also avoids normalizing a zero vector when the stick sits on the ball's centre.
    const glm::vec3 dir =
        glm::length(outward) < MIN_OUTWARD_DISTANCE ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::normalize(outward);
    const float sign = _lastAngularSpeedDegPerSec >= 0.0f ? 1.0f : -1.0f;
    // The outward direction turned a quarter counterclockwise. For a stick straight above the
    // ball, dir is (0, 1) and perp is (-1, 0), so a positive speed flings it to the left, the way
    // the ball was turning.
    const glm::vec3 perp(-dir.y, dir.x, 0.0f);

    // Detached before the flight, since a child of the ball would go on turning with it while the
    // tweens move it.
    transform.SetParent(nullptr, true);
    if (auto* trace = stick->GetComponent<Tools::TraceMaker>()) {
        trace->Activate();
    }
    const glm::vec3 nudged = position + perp * (sign * _inheritTangential);
    const glm::vec3 landing = position + dir * _flyDistance + perp * (sign * _tangentialDistance);
    const glm::vec3 spin(0.0f, 0.0f, sign * _spinTurns * 360.0f);
    // Held as a Ref and checked at the end, because the stick may be gone by the time the flight
    // is over.
    Engine::Ref<Engine::SceneObject> flying(stick);
    Engine::Tweens::CreateSequence()
        .Append(Engine::TransformTweens::Move(transform, nudged, _inheritTime).SetEase(Engine::Ease::Linear))
        .Append(Engine::TransformTweens::Move(transform, landing, _flyDuration).SetEase(_flyEase))
        .Join(Engine::TransformTweens::Rotate(transform, spin, _inheritTime + _flyDuration,
                                              Engine::RotateMode::FastBeyond360)
                  .SetRelative()
                  .SetEase(Engine::Ease::Linear))
        .SetTarget(transform)
        .OnComplete([flying] {
            if (Engine::SceneObject* object = flying.Get()) {
                object->SetActive(false);
            }
        });
    // The win does not wait for the last stick to land; its flight goes on while the level
    // completes.
    if (last) {
        CompleteLevel();
    }
}

void Level195::CompleteLevel() {
    if (_completed) {
        return;
    }
    _completed = true;
    // Plays again for the final stick, on top of the trigger in BreakNextStick.
    if (AnimationTrigger* trigger = _animationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
