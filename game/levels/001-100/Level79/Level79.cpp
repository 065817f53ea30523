/*
 * Runs the level as a small state machine on four flags: launched, paused on a box, failing and
 * won. Start records the starting positions, subscribes to the ball's tap and trigger events, and
 * then puts everything in its starting state through ResetLevel. A tap, or the end of a pause on a
 * box, sends the ball off through SetOff. From then on trigger events drive the play: a box holds
 * the ball and leads back to SetOff, a wall leads to a delayed ResetLevel, and the exit ends in
 * Win. The flags decide which events count, so each handler sets its flag before it does anything
 * else.
 */
#include "game/levels/001-100/Level79/Level79.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float RETURN_SECONDS = 0.25f;
constexpr float INSIDE_COLOR_SECONDS = 0.1f;
constexpr float OUTSIDE_COLOR_SECONDS = 0.2f;
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;
constexpr float MIN_MOVE_SPEED = 0.01f;
// 1/√2, so a diagonal has length 1 like the straight directions: 0.7071² + 0.7071² = 1.
constexpr float DIAGONAL = 0.70710677f;

void PlayAll(const std::vector<Engine::Ref<AnimationTrigger>>& animations) {
    for (const Engine::Ref<AnimationTrigger>& animation : animations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

// Glides the object home over RETURN_SECONDS instead of jumping; an empty root is skipped.
void MoveBack(Engine::Transform* root, const glm::vec3& position) {
    if (root != nullptr) {
        Engine::TransformTweens::Move(*root, position, RETURN_SECONDS);
    }
}

}  // namespace

glm::vec2 Level79::DirectionVector(RedirectDirection direction) {
    switch (direction) {
        case RedirectDirection::Up:
            return {0.0f, 1.0f};
        case RedirectDirection::Down:
            return {0.0f, -1.0f};
        case RedirectDirection::Left:
            return {-1.0f, 0.0f};
        case RedirectDirection::Right:
            return {1.0f, 0.0f};
        case RedirectDirection::UpLeft:
            return {-DIAGONAL, DIAGONAL};
        case RedirectDirection::UpRight:
            return {DIAGONAL, DIAGONAL};
        case RedirectDirection::DownLeft:
            return {-DIAGONAL, -DIAGONAL};
        case RedirectDirection::DownRight:
            return {DIAGONAL, -DIAGONAL};
    }
    return {0.0f, 0.0f};
}

void Level79::RedirectBox::PlayHitFeedback() const {
    if (AnimationTrigger* ring = hitRingAnimation.Get()) {
        ring->TriggerAnimation();
    }
}

void Level79::DoorPiece::ResetDoor() const {
    MoveBack(root.Get(), initialPosition);
}

void Level79::Awake() {
    FindBallParts();
}

// Runs in both Awake and Start. With ballRoot still null the call does nothing, so the later one
// fills in what is missing; a part that is already set is left alone.
void Level79::FindBallParts() {
    Engine::Transform* ball = ballRoot.Get();
    if (ball == nullptr) {
        return;
    }
    Engine::SceneObject& object = ball->GetSceneObject();
    if (!ballRigidbody) {
        ballRigidbody = object.GetComponent<Engine::Rigidbody2D>();
    }
    if (!ballTriggerEmitter) {
        ballTriggerEmitter = object.GetComponent<Tools::TriggerEmitter>();
    }
    if (!ballToucher) {
        ballToucher = object.GetComponent<Tools::Toucher>();
    }
}

void Level79::Start() {
    FindBallParts();
    if (Engine::Transform* ball = ballRoot.Get()) {
        _ballInitialPosition = ball->Position();
    }
    // These positions must be recorded before the ResetLevel call below, which sends every box and
    // door to its initialPosition. Without this step they would all glide to (0, 0, 0).
    for (RedirectBox& box : redirectBoxes) {
        if (Engine::Transform* root = box.root.Get()) {
            box.initialPosition = root->Position();
        }
        box.onHitted = false;
    }
    for (DoorPiece& door : doorPieces) {
        if (Engine::Transform* root = door.root.Get()) {
            door.initialPosition = root->Position();
        }
    }
    if (Tools::TriggerEmitter* emitter = ballTriggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level79::OnBallTriggerEnter);
    }
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        Listen(toucher->onClick, &Level79::OnBallClicked);
    }
    ResetLevel();
}

// The move into a box ends with the level, as its pause and reset do.
void Level79::OnDisable() {
    _moveTween.Kill();
}

void Level79::OnDestroy() {
    _moveTween.Kill();
}

void Level79::ResetLevel() {
    // The tween goes first, or a move into a box that is still running could pull the ball away
    // from the position set below.
    _moveTween.Kill();
    _ballLaunched = false;
    _isPausedOnBox = false;
    _isFailResetInProgress = false;
    _hasWon = false;
    _currentDirection = {0.0f, 0.0f};
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        // The body takes only x and y; the transform below gets the full position, z included.
        body->SetPosition({_ballInitialPosition.x, _ballInitialPosition.y});
    }
    if (Engine::Transform* ball = ballRoot.Get()) {
        ball->SetPosition(_ballInitialPosition);
    }
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->DisableAllTraces();
        trace->SetEnabled(false);
    }
    if (Tools::AutoColorTween* colour = ballColorTween.Get()) {
        colour->ChangeInitialColor(idleShapesColor, true);
    }
    for (RedirectBox& box : redirectBoxes) {
        MoveBack(box.root.Get(), box.initialPosition);
        if (Tools::AutoColorTween* colour = box.BoxColorTween.Get()) {
            colour->ChangeInitialColor(idleShapesColor, true);
        }
        // With the marks cleared, the next try has to pass through every box again before the
        // doors open.
        box.onHitted = false;
    }
    for (const DoorPiece& door : doorPieces) {
        MoveBack(door.root.Get(), door.initialPosition);
    }
}

void Level79::OnBallClicked() {
    // One tap per try: _ballLaunched stays true until ResetLevel clears it, so taps in flight, on
    // a box or during the fail delay do nothing.
    if (_ballLaunched || _isFailResetInProgress || _hasWon || !ballRoot || !ballRigidbody) {
        return;
    }
    // Must be set before SetOff, which returns at once for a ball that is not launched.
    _ballLaunched = true;
    _currentDirection = {0.0f, -1.0f};
    _isPausedOnBox = false;
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(true);
    }
    SetOff();
}

// Shared by the first launch and by each departure from a box. The caller sets _currentDirection
// first; the speed comes from ballSpeed alone, because the direction is normalized here.
void Level79::SetOff() {
    Engine::Rigidbody2D* body = ballRigidbody.Get();
    if (!_ballLaunched || _isFailResetInProgress || _hasWon || body == nullptr) {
        return;
    }
    const float length = glm::length(_currentDirection);
    // A direction of almost no length stops the ball instead of dividing by zero. Otherwise (1, 0)
    // at the default speed gives a velocity of (6, 0).
    body->SetVelocity(length <= MIN_DIRECTION_LENGTH ? glm::vec2(0.0f)
                                                     : _currentDirection / length * ballSpeed);
    _cachedSound.Play(heartbeastSfx);
    PlayHaptic(HapticPresetType::RigidImpact);
    // The doors open as the ball leaves the last box it had not yet been through.
    if (std::all_of(redirectBoxes.begin(), redirectBoxes.end(),
                    [](const RedirectBox& box) { return box.onHitted; })) {
        // With two boxes, the tap finds neither marked, leaving the first finds one, and leaving
        // the second finds both and opens the doors. An empty box list also passes the test, so
        // the doors would then open at the tap.
        for (const DoorPiece& door : doorPieces) {
            if (AnimationTrigger* animation = door.DoorAnimation.Get()) {
                animation->TriggerAnimation();
            }
        }
    }
}

void Level79::OnBallTriggerEnter(Engine::Collider2D& other) {
    // _isPausedOnBox also covers the glide to the box's centre. A box dropped against a wall can
    // therefore carry the ball over that wall's trigger without blowing it up.
    if (!_ballLaunched || _isFailResetInProgress || _hasWon || _isPausedOnBox) {
        return;
    }
    // Colliders are matched by address; one that is neither the exit, a box nor a wall has no
    // effect.
    if (exitCollider.Get() == &other) {
        OnExitReached();
        return;
    }
    for (RedirectBox& box : redirectBoxes) {
        if (box.collider.Get() == &other) {
            OnBoxHit(box);
            return;
        }
    }
    for (const Engine::Ref<Engine::Collider2D>& wall : wallColliders) {
        if (wall.Get() == &other) {
            OnWallHit();
            return;
        }
    }
}

void Level79::StopBall() const {
    if (Engine::Rigidbody2D* body = ballRigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

// Holds the ball in three timed steps: a glide to the centre of the box, a pause of
// pauseOnBoxDuration, then SetOff in the box's direction. Centring matters because the next flight
// starts there, so the place where the player dropped the box sets the line of flight.
void Level79::OnBoxHit(RedirectBox& box) {
    _isPausedOnBox = true;
    // The glide below moves the transform, so the flight velocity has to be gone first or both
    // would move the ball.
    StopBall();
    _moveTween.Kill();
    Engine::Transform* ball = ballRoot.Get();
    Engine::Transform* root = box.root.Get();
    if (ball == nullptr || root == nullptr) {
        return;
    }
    if (Tools::AutoColorTween* colour = ballColorTween.Get()) {
        colour->PlayColorTween(inSideColor, INSIDE_COLOR_SECONDS, true);
    }
    box.onHitted = true;
    _cachedSound.Play(switchOnSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    const glm::vec3 from = ball->Position();
    // Only x and y come from the box; the ball keeps its own z.
    const glm::vec3 to{root->Position().x, root->Position().y, from.z};
    const float distance = glm::length(glm::vec2(to) - glm::vec2(from));
    // Points into redirectBoxes and is used after this call returns, so that vector must not be
    // resized or reassigned while the glide or the pause is pending.
    RedirectBox* const hit = &box;
    // Keeps the glide at flight speed: 0.6 units at speed 6 take 0.1 s. The lower limit
    // MIN_MOVE_SPEED keeps the division finite when ballSpeed is zero or negative.
    _moveTween = Engine::TransformTweens::Move(*ball, to, distance / std::max(ballSpeed, MIN_MOVE_SPEED))
                     .SetEase(Engine::Ease::Linear)
                     .SetTarget(*this)
                     .OnComplete([this, hit] {
                         if (AnimationTrigger* ring = hit->hitRingAnimation.Get()) {
                             ring->TriggerAnimation();
                         }
                         ExtensionMethods::WaitAndDo(*this, pauseOnBoxDuration, [this, hit] {
                             if (_isFailResetInProgress || _hasWon) {
                                 return;
                             }
                             _currentDirection = DirectionVector(hit->direction);
                             // Has to be cleared before the ball leaves, or the next box, wall or
                             // exit it enters would be ignored.
                             _isPausedOnBox = false;
                             if (Tools::AutoColorTween* colour = ballColorTween.Get()) {
                                 colour->PlayColorTween(colour->startColor, OUTSIDE_COLOR_SECONDS, false);
                             }
                             SetOff();
                         });
                     });
}

void Level79::OnWallHit() {
    if (_isFailResetInProgress || _hasWon) {
        return;
    }
    // Blocks taps, triggers and SetOff for the length of failResetDelay; ResetLevel clears it
    // again.
    _isFailResetInProgress = true;
    StopBall();
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(false);
    }
    PlayAll(ballExplodeAnimations);
    _cachedSound.Play(expSfx);
    PlayHaptic(HapticPresetType::Warning);
    // Owned by the level: a reset still pending when the level closes never runs.
    ExtensionMethods::WaitAndDo(*this, failResetDelay, [this] { ResetLevel(); });
}

void Level79::OnExitReached() {
    if (_hasWon) {
        return;
    }
    // Also makes the other handlers return early, so nothing can launch the ball or blow it up
    // while the win plays out.
    _hasWon = true;
    StopBall();
    if (Tools::TraceMaker* trace = ballTrace.Get()) {
        trace->SetEnabled(false);
    }
    PlayAll(ballGoalRingAnimations);
    for (const RedirectBox& box : redirectBoxes) {
        if (Tools::Dragger* dragger = box.BoxDragger.Get()) {
            dragger->isActive = false;
        }
    }
    PlayHaptic(HapticPresetType::Success);
    Win(winColorDelay, winDelay);
}

}  // namespace Plumwick::Levels
