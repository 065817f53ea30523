/*
 * Runs the ball's patrol and decides which box a shake may burst. Start hooks the events and sends
 * the ball off; physics steps drive it until it is close to the target's centre, where
 * ReachBoxCenter snaps it there, picks the next stop and starts a new leg at once. Trigger events
 * run alongside: entering the target box sets _shakingBox, which FixedUpdate rocks and HandleShake
 * can burst, and leaving that box clears it. _targetIndex moves on at the centre while _shakingBox
 * holds until the ball leaves, so the two can differ. Once _won is set, these handlers return
 * early.
 */
#include "game/levels/201-300/Level235/Level235.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/ShakeDetector.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// Floor for the divisor in the speed, so a zero or negative _travelTimePerBox gives a very fast
// leg instead of a division by zero.
constexpr float MIN_TRAVEL_TIME = 0.01f;
// Legs shorter than this have no usable direction, since normalising would divide by almost zero.
constexpr float AT_TARGET = 0.0001f;

// The root's child at `index`, if it has one.
Engine::Transform* ChildOf(Engine::Transform* root, int index) {
    if (root == nullptr || root->ChildCount() <= index) {
        return nullptr;
    }
    return &root->GetChild(index);
}

}  // namespace

void Level235::Start() {
    _won = false;
    _direction = 1;
    // The flags are sized once here and indexed by box from then on, so _boxes must be filled
    // before Start and keep its size afterwards.
    _disabled.assign(_boxes.size(), false);
    _canDestroy.assign(_boxes.size(), false);
    for (size_t i = 0; i < _boxes.size(); ++i) {
        Box& box = _boxes[i];
        if (Engine::Transform* explosion = ChildOf(box.root.Get(), 1)) {
            explosion->GetSceneObject().SetActive(false);
        }
        if (Engine::SpriteRenderer* sprite = box.sprite.Get()) {
            sprite->SetEnabled(true);
        }
        if (Tools::TriggerEmitter* emitter = box.trigger.Get()) {
            const int index = static_cast<int>(i);
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, index](Engine::Collider2D& other) { OnBallEnter(index, other); }));
            Keep(emitter->onTriggerExit2D.Listen(
                [this, index](Engine::Collider2D& other) { OnBallExit(index, other); }));
        }
    }
    if (Tools::ShakeDetector* detector = _shakeDetector.Get()) {
        Keep(detector->onShake.Listen([this] { HandleShake(); }));
    }
    _currentIndex = -1;
    _targetIndex = 0;
    BeginMoveToTarget();
}

// Speed is set per leg so that each takes about _travelTimePerBox: at 2 seconds, a 2-unit leg runs
// at 1 unit per second and a 5.7-unit leg at 2.85. Without a valid box or root the target stays
// the ball's own position, and the ball halts.
void Level235::BeginMoveToTarget() {
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (_won || ball == nullptr) {
        return;
    }
    // Arrival needs an enter event from this leg; a flag left from the previous box must not
    // count.
    _enteredTargetTrigger = false;
    _enteredBoxIndex = -1;
    const glm::vec2 from = ball->Position();
    glm::vec2 target = from;
    if (IsValid(_targetIndex)) {
        if (Engine::Transform* root = _boxes[static_cast<size_t>(_targetIndex)].root.Get()) {
            target = glm::vec2(root->Position());
        }
    }
    const float distance = glm::distance(from, target);
    if (distance < AT_TARGET) {
        _moving = false;
        ball->SetVelocity({0.0f, 0.0f});
        return;
    }
    _moveDir = (target - from) / distance;
    _moveSpeed = distance / std::max(_travelTimePerBox, MIN_TRAVEL_TIME);
    _moving = true;
}

void Level235::FixedUpdate() {
    if (_won) {
        return;
    }
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (_moving && ball != nullptr) {
        ball->SetVelocity(_moveDir * _moveSpeed);
        // The velocity keeps its direction for the whole leg, so one step must not be longer than
        // twice _reachCenterDistance, or the ball could jump over the window and fly on.
        if (_enteredTargetTrigger && _enteredBoxIndex == _targetIndex && IsValid(_targetIndex)) {
            if (Engine::Transform* root = _boxes[static_cast<size_t>(_targetIndex)].root.Get();
                root != nullptr &&
                glm::distance(ball->Position(), glm::vec2(root->Position())) <= _reachCenterDistance) {
                ReachBoxCenter(_targetIndex);
            }
        }
    }
    if (IsValid(_shakingBox) && !_disabled[static_cast<size_t>(_shakingBox)]) {
        if (Engine::Transform* root = _boxes[static_cast<size_t>(_shakingBox)].root.Get()) {
            // Seconds times degrees per second gives the sine's phase in degrees: at 520, one full
            // rock takes about 0.69 seconds and swings _shakeAngle to either side.
            _shakeT += Engine::Time::FixedDeltaTime();
            root->SetLocalEulerAngles(
                {0.0f, 0.0f, _shakeAngle * std::sin(glm::radians(_shakeT * _shakeAngularSpeed))});
            // Every step while the box rocks: the sound group's voice cap keeps it in bounds.
            Kit::PlaySoundOnce(shake);
            PlayHaptic(HapticPresetType::Warning);
        }
    }
}

// Needs a valid index, a ball and a root, all checked by FixedUpdate. A burst box is still a stop
// on the route and only skips its animation.
void Level235::ReachBoxCenter(int index) {
    Engine::Rigidbody2D* ball = _ballRb.Get();
    Engine::Transform* root = _boxes[static_cast<size_t>(index)].root.Get();
    _moving = false;
    ball->SetVelocity({0.0f, 0.0f});
    ball->SetPosition(glm::vec2(root->Position()));
    if (!_disabled[static_cast<size_t>(index)]) {
        if (Engine::Transform* first = ChildOf(root, 0)) {
            if (AnimationTrigger* animation = first->GetSceneObject().GetComponent<AnimationTrigger>()) {
                animation->TriggerAnimation();
            }
        }
    }
    // The next target is worked out from _currentIndex, so this comes first.
    _currentIndex = index;
    SetNextTargetFromCurrent();
    BeginMoveToTarget();
}

// Turns round at the ends: with three boxes the stops run 0, 1, 2, 1, 0, 1. A lone box stays its
// own target.
void Level235::SetNextTargetFromCurrent() {
    const int count = static_cast<int>(_boxes.size());
    const int next = _currentIndex + _direction;
    if (next >= count) {
        _direction = -1;
        _targetIndex = count < 2 ? 0 : count - 2;
    } else if (next < 0) {
        _direction = 1;
        _targetIndex = std::min(1, count - 1);
    } else {
        _targetIndex = std::min(next, count - 1);
    }
}

void Level235::OnBallEnter(int index, Engine::Collider2D& other) {
    if (_won || index != _targetIndex || !other.GetSceneObject().CompareTag(_ballTag)) {
        return;
    }
    // Recorded before the burst check, because FixedUpdate needs it to stop the ball in burst
    // boxes too.
    _enteredBoxIndex = index;
    _enteredTargetTrigger = true;
    if (_disabled[static_cast<size_t>(index)]) {
        return;
    }
    _canDestroy[static_cast<size_t>(index)] = true;
    StopShaking();
    _shakingBox = index;
    _shakeT = 0.0f;
}

void Level235::OnBallExit(int index, Engine::Collider2D& other) {
    if (_won || !IsValid(index) || !other.GetSceneObject().CompareTag(_ballTag)) {
        return;
    }
    _canDestroy[static_cast<size_t>(index)] = false;
    // Leaving a box that isn't rocking must not stop the one that is.
    if (index == _shakingBox) {
        StopShaking();
    }
}

void Level235::StopShaking() {
    if (IsValid(_shakingBox)) {
        if (Engine::Transform* root = _boxes[static_cast<size_t>(_shakingBox)].root.Get()) {
            root->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        }
    }
    _shakingBox = -1;
}

void Level235::HandleShake() {
    if (_won || !IsValid(_shakingBox)) {
        return;
    }
    // StopShaking resets _shakingBox to -1, so the index is copied first.
    const int index = _shakingBox;
    const auto at = static_cast<size_t>(index);
    if (_disabled[at] || !_canDestroy[at]) {
        return;
    }
    StopShaking();
    Box& box = _boxes[at];
    // Only the sprite goes off; the root stays active because it holds the explosion and remains a
    // stop for the ball.
    if (Engine::SpriteRenderer* sprite = box.sprite.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::Transform* explosion = ChildOf(box.root.Get(), 1)) {
        explosion->GetSceneObject().SetActive(true);
        Kit::PlaySoundOnce(spaceExp);
        PlayHaptic(HapticPresetType::RigidImpact);
    }
    _disabled[at] = true;
    _canDestroy[at] = false;
    if (std::all_of(_disabled.begin(), _disabled.end(), [](bool burst) { return burst; })) {
        DoWin();
    }
}

void Level235::DoWin() {
    if (_won) {
        return;
    }
    // Set before the glide, so FixedUpdate no longer writes a velocity that would compete with the
    // tween.
    _won = true;
    _moving = false;
    StopShaking();
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (ball == nullptr) {
        Win(0.5f, 2.0f);
        return;
    }
    ball->SetVelocity({0.0f, 0.0f});
    Engine::Transform& transform = ball->GetTransform();
    Engine::TransformTweens::Move(transform, glm::vec3(0.0f), _winMoveDuration)
        .SetEase(Engine::Ease::InOutSine)
        .SetTarget(transform)
        .OnComplete([this] { Win(0.5f, 2.0f); });
}

}  // namespace Plumwick::Levels
