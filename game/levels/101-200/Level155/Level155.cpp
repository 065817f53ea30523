/*
 * Rolls a ball round a set of rings by tilting the device and lets a tap pass it outwards at a
 * gap. Each frame turns the tilt into speed and angle, keeps the ball on its ring and switches the
 * button to match the gap. A tap starts a coroutine, either the drop to the next ring or the
 * flight out of the last, and _isTrans holds the tilt step back while it runs. The angle is kept
 * in the current ring's own frame; the ring's rotation offset is added only for placing the ball.
 */
#include "game/levels/101-200/Level155/Level155.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/async/Routine.h"
#include "engine/device/Accelerometer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Closer than this to a whole turn, a ring counts as closed.
constexpr float FULL_RING_DEGREES = 359.0f;

float DeadZone(float value, float threshold) {
    return std::abs(value) < threshold ? 0.0f : value;
}

}  // namespace

bool Level155::RingSegment::IsArc() const {
    return std::abs(endAngle - startAngle) < FULL_RING_DEGREES;
}

// The floor handles negative input too: 270 gives -90 and -190 gives 170. Exactly half a turn
// stays at +180.
float Level155::SignedDelta(float degrees) {
    float d = std::clamp(degrees - 360.0f * std::floor(degrees / 360.0f), 0.0f, 360.0f);
    if (d > 180.0f) {
        d -= 360.0f;
    }
    return d;
}

Level155::Roll Level155::KeepOnRing(const RingSegment& ring, Roll roll) {
    if (!ring.IsArc()) {
        // fmod keeps the sign of its input, so a turn is added first: -10 becomes 350.
        roll.angle = std::fmod(roll.angle + 360.0f, 360.0f);
        return roll;
    }
    const float lo = std::min(ring.startAngle, ring.endAngle);
    const float hi = std::max(ring.startAngle, ring.endAngle);
    if (roll.angle < lo || roll.angle > hi) {
        // On an arc from 60 to 300, angle 303 at speed -200 becomes 300 at speed 50, which leads
        // back inwards.
        roll.angle = std::clamp(roll.angle, lo, hi);
        roll.velocity *= ARC_BOUNCE;
    }
    return roll;
}

// SignedDelta makes this work across the wrap: a gap at 5 and a ball at 355 are 10 degrees apart,
// not 350.
bool Level155::IsAtGap(const RingSegment& ring, float angle) {
    return std::abs(SignedDelta(ring.gapAngle - angle)) < ring.tolerance;
}

void Level155::Start() {
    if (Tools::Toucher* button = _actionToucher.Get()) {
        button->isActive = false;
        Listen(button->onClick, &Level155::OnAction);
    }
    _angle = _startAngle;
    // An index out of range lands on the nearest real ring. With no rings it is 0, and the tilt
    // step and UpdatePos return before using it.
    _idx = _rings.empty() ? 0 : std::clamp(_startRingIndex, 0, static_cast<int>(_rings.size()) - 1);
    UpdatePos();
    // Whatever way the device is held at this moment becomes the neutral pose. Any speed gained so
    // far is dropped, and the ball waits for a clear movement again.
    ExtensionMethods::WaitAndDo(*this, CALIBRATION_DELAY, [this] {
        _vel = 0.0f;
        _isWaitingForUserAction = true;
        _calibrationTilt = Engine::Accelerometer::Acceleration();
    });
}

void Level155::Update() {
    TiltStep();
}

void Level155::TiltStep() {
    if (_isTrans || _rings.empty()) {
        return;
    }
    const glm::vec3 acceleration = Engine::Accelerometer::Acceleration();
    if (_isWaitingForUserAction) {
        // Until the calibration the tilt is measured from zero, so the whole gravity counts.
        if (glm::length(acceleration - _calibrationTilt) <= _startMovementThreshold) {
            return;
        }
        _isWaitingForUserAction = false;
    }
    const RingSegment& ring = _rings[static_cast<size_t>(_idx)];
    const float dx = DeadZone(acceleration.x - _calibrationTilt.x, _xInputThreshold);
    const float dy = DeadZone(acceleration.y - _calibrationTilt.y, _yInputThreshold);
    const float ix = ring.inverseX ? -dx : dx;
    // The multiplier is picked by the sign before any reversal, so inverseY does not swap the two.
    const float scaledY = dy * (dy > 0.0f ? _yPositiveMultiplier : _yNegativeMultiplier);
    const float iy = ring.inverseY ? -scaledY : scaledY;
    const float theta = glm::radians(_angle + ring.rotationOffset);
    // The part of the tilt along the ring. At the top the pull is ix alone; a quarter turn
    // clockwise it is -iy alone.
    const float pull = ix * std::cos(theta) - iy * std::sin(theta);

    const float dt = Engine::Time::DeltaTime();
    _vel += dt * _gravityPower * pull;
    // At 3.5 and 60 frames a second this takes about 6 percent per frame. The clamp keeps a long
    // frame from reversing the speed.
    _vel *= 1.0f - std::clamp(_friction * dt, 0.0f, 1.0f);
    _vel = std::clamp(_vel, -_maxVelocity, _maxVelocity);
    // Angles grow clockwise, so a positive speed runs counter-clockwise.
    _angle -= dt * _vel;
    const Roll kept = KeepOnRing(ring, {_angle, _vel});
    _angle = kept.angle;
    _vel = kept.velocity;
    UpdatePos();

    _canPass = IsAtGap(ring, _angle);
    SetActionActive(_canPass);
}

void Level155::SetActionActive(bool active) {
    if (Tools::Toucher* button = _actionToucher.Get()) {
        button->isActive = active;
    }
}

void Level155::OnAction() {
    if (_isTrans || _isWaitingForUserAction || !_canPass) {
        return;
    }
    // The tilt step stops refreshing the button during a transition, so it is switched off here.
    SetActionActive(false);
    if (_idx + 1 == static_cast<int>(_rings.size())) {
        StartCoroutine(ExitRoutine());
    } else {
        StartCoroutine(TransRoutine());
    }
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

Engine::Routine Level155::TransRoutine() {
    _vel = 0.0f;
    _isTrans = true;
    Kit::PlaySoundOnce(layerTransitionSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    const RingSegment from = _rings[static_cast<size_t>(_idx)];
    ++_idx;
    const RingSegment to = _rings[static_cast<size_t>(_idx)];
    // The ball lands straight out from where it stood, unless the new ring is an arc that ends first.
    const float visual = _angle + from.rotationOffset;
    // From 80 on a ring with offset 0 to a ring with offset 90, the target is 350, the same
    // direction on screen, and the turn below is 0.
    float target = std::fmod(visual - to.rotationOffset + 360.0f, 360.0f);
    if (to.IsArc()) {
        target =
            std::clamp(target, std::min(to.startAngle, to.endAngle), std::max(to.startAngle, to.endAngle));
    }
    // Not zero when the arc's end moved the target: with equal offsets, 20 clamped to 60 turns the
    // ball 40 degrees as it drops.
    const float turn = SignedDelta(target + to.rotationOffset - visual);
    for (float s = 0.0f; s < _dropDuration; s += Engine::Time::DeltaTime()) {
        const float a = std::clamp(_dropCurve.Evaluate(s / _dropDuration), 0.0f, 1.0f);
        ApplyPos(from.radius + a * (to.radius - from.radius), visual + a * turn);
        co_yield Engine::Wait::NextFrame();
    }
    // The loop can end short of the curve's last point, so the ball is set exactly on the new ring
    // before tilting resumes.
    _angle = target;
    UpdatePos();
    _isTrans = false;
}

Engine::Routine Level155::ExitRoutine() {
    // Not set back in this routine, so neither tilt nor tap moves the ball again.
    _isTrans = true;
    Kit::PlaySoundOnce(finalExitSFX);
    PlayHaptic(HapticPresetType::Success);
    const RingSegment ring = _rings[static_cast<size_t>(_idx)];
    for (float s = 0.0f; s < EXIT_DURATION; s += Engine::Time::DeltaTime()) {
        const float a = std::clamp(_dropCurve.Evaluate(s / EXIT_DURATION), 0.0f, 1.0f);
        ApplyPos(ring.radius + a * (_exitTargetRadius - ring.radius), _angle + ring.rotationOffset);
        co_yield Engine::Wait::NextFrame();
    }
    // The ball stays where it flew: the level is over.
    Win(1.0f, 2.5f);
}

// Angle 0 is straight up, hence sine for x and cosine for y: 90 degrees at radius 2 is (2, 0). The
// point goes through the level's transform, so the rings' centre follows the level object.
void Level155::ApplyPos(float radius, float degrees) {
    Engine::Transform* ball = _ball.Get();
    if (ball == nullptr) {
        return;
    }
    const float radians = glm::radians(degrees);
    ball->SetPosition(
        GetTransform().TransformPoint({radius * std::sin(radians), radius * std::cos(radians), 0.0f}));
    ball->SetEulerAngles({0.0f, 0.0f, -degrees});
}

void Level155::UpdatePos() {
    if (_rings.empty()) {
        return;
    }
    const RingSegment& ring = _rings[static_cast<size_t>(_idx)];
    ApplyPos(ring.radius, _angle + ring.rotationOffset);
}

}  // namespace Plumwick::Levels
