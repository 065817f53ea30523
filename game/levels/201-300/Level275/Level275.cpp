/*
 * Runs a two-ball tilt level as a cycle of reset, wait, roll and either win or fail.
 * ResetLevelState puts everything back and, after a short delay, InitiateStableWait takes the
 * current tilt as neutral; FixedUpdate then waits for enough movement to start the ball. Trigger
 * events drive the rest: a wall breaks the cage, a box bursts together with the ball that hit it,
 * and leaving the field fails the attempt. _isDead and _isLevelFinished gate the handlers, so late
 * events during a reset or after the win are ignored.
 */
#include "game/levels/201-300/Level275/Level275.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/Accelerometer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/SpriteAlpha.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/readers/TiltRelease.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float FADE_IN_SECONDS = 0.2f;
// Longer than the 0.2 second fade, so the balls are fully visible before the wait for a tilt
// begins.
constexpr float STABLE_WAIT_DELAY = 0.25f;
constexpr float RESET_DELAY = 1.0f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 3.5f;

}  // namespace

// Takes away speed, trail and steering but leaves the body simulated; Switch is what removes it
// from the physics.
void Level275::BallData::StopMovement() const {
    if (Engine::Rigidbody2D* body = Rb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    if (Tools::TraceMaker* trace = TraceMaker.Get()) {
        trace->Deactivate();
    }
    if (::GyroBasedMovement* movement = Movement.Get()) {
        movement->SetEnabled(false);
    }
}

// Does nothing to a burst ball, so waking one has no effect until ResetBall clears IsDestroyed.
void Level275::BallData::SetActive(bool active) const {
    if (!IsDestroyed) {
        Switch(active);
    }
}

// Ignores IsDestroyed, which lets DestroyBoxAndBall shut down a ball it has just marked as burst.
void Level275::BallData::Switch(bool active) const {
    if (::GyroBasedMovement* movement = Movement.Get()) {
        movement->SetEnabled(active);
    }
    if (Engine::Rigidbody2D* body = Rb.Get()) {
        body->SetSimulated(active);
    }
    if (Tools::TraceMaker* trace = TraceMaker.Get()) {
        if (active) {
            trace->Activate();
        } else {
            trace->Deactivate();
        }
    }
}

void Level275::Start() {
    // Taken before the first reset, which moves the balls to these positions.
    for (BallData* ball : {&_ballA, &_ballB}) {
        if (const Engine::SpriteRenderer* sprite = ball->Sprite.Get()) {
            ball->InitialPosition = sprite->GetTransform().Position();
        }
    }
    _ballB.StopMovement();
    ResetLevelState();
    // Subscribed after the reset above, so exits raised by switching the bodies off there do not
    // reach the handlers.
    if (Tools::TriggerEmitter* trigger = _ballA.Trigger.Get()) {
        trigger->onTriggerEnter2D.Subscribe(
            [this](Engine::Collider2D& other) { OnBallTriggerEnter(_ballA, other); });
    }
    if (Tools::TriggerEmitter* trigger = _ballB.Trigger.Get()) {
        trigger->onTriggerEnter2D.Subscribe(
            [this](Engine::Collider2D& other) { OnBallTriggerEnter(_ballB, other); });
    }
    if (Tools::TriggerEmitter* area = _outOfBoundsTrigger.Get()) {
        area->onTriggerExit2D.Subscribe(*this, &Level275::OnOutOfBounds);
    }
}

void Level275::ResetBall(BallData& ball) {
    // Must come before SetActive below, which would skip a ball still marked as burst and leave
    // its body and steering as they were.
    ball.IsDestroyed = false;
    if (Engine::SpriteRenderer* sprite = ball.Sprite.Get()) {
        sprite->GetTransform().SetPosition(ball.InitialPosition);
        sprite->GetTransform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        Engine::RendererTweens::Fade(*sprite, 1.0f, FADE_IN_SECONDS);
    }
    // The body gets the same place and angle as the picture, so the two agree when simulation
    // resumes.
    if (Engine::Rigidbody2D* body = ball.Rb.Get()) {
        body->SetPosition({ball.InitialPosition.x, ball.InitialPosition.y});
        body->SetRotation(0.0f);
    }
    ball.StopMovement();
    ball.SetActive(false);
}

void Level275::ResetLevelState() {
    _cageWallDestroyed = false;
    ResetBall(_ballA);
    ResetBall(_ballB);
    _currentActiveIsB = false;
    if (Engine::SpriteRenderer* cage = _cageSpriteRenderer.Get()) {
        Engine::RendererTweens::Fade(*cage, 1.0f, FADE_IN_SECONDS);
    }
    // Only boxes with a sprite are restored; a box is also recognised by its sprite, so one
    // without it can never be hit.
    for (BoxData& box : _boxes) {
        if (Engine::SpriteRenderer* sprite = box.Sprite.Get()) {
            box.IsDestroyed = false;
            Kit::SetAlpha(*sprite, 1.0f);
        }
    }
    ExtensionMethods::WaitAndDo(*this, STABLE_WAIT_DELAY, [this] { InitiateStableWait(); });
}

void Level275::InitiateStableWait() {
    _isWaitingForUserAction = true;
    // Sampled anew on each attempt, so the threshold counts from how the device is held now rather
    // than from a fixed flat position.
    _calibrationTilt = Engine::Accelerometer::Acceleration();
    _ballA.StopMovement();
    _ballB.StopMovement();
    // Ball A lies live in its cage, its trail on, until a tilt sets it rolling.
    if (Engine::Rigidbody2D* body = _ballA.Rb.Get()) {
        body->SetSimulated(true);
    }
    if (Tools::TraceMaker* trace = _ballA.TraceMaker.Get()) {
        trace->Activate();
    }
    // Cleared last: until here the handlers ignore whatever the moved and switched bodies raise
    // after a failure.
    _isDead = false;
}

void Level275::FixedUpdate() {
    // _isDead matters on its own: a failure while still waiting leaves _isWaitingForUserAction
    // set, and a tilt must not start a ball before the reset.
    if (!_isWaitingForUserAction || _isDead || _isLevelFinished) {
        return;
    }
    if (Kit::TiltMovedFrom(Engine::Accelerometer::Acceleration(), _calibrationTilt,
                           _startMovementThreshold)) {
        StartLevelAction();
    }
}

void Level275::StartLevelAction() {
    _isWaitingForUserAction = false;
    // Only steering is switched on, as InitiateStableWait has already made ball A's body live and
    // started its trail.
    const BallData& ball = Current();
    if (!ball.IsDestroyed) {
        if (::GyroBasedMovement* movement = ball.Movement.Get()) {
            movement->SetEnabled(true);
        }
    }
}

void Level275::OnBallTriggerEnter(BallData& ball, Engine::Collider2D& other) {
    if (_isLevelFinished || _isDead || ball.IsDestroyed) {
        return;
    }
    const Engine::SceneObject& object = other.GetSceneObject();
    if (object.CompareTag(_wallTag)) {
        // Breaking the cage only hides it here, so further wall contacts can arrive; they end at
        // the return below without replaying the effects.
        if (!_cageWallDestroyed) {
            BreakCage(ball);
        }
        return;
    }
    if (!object.CompareTag(_boxTag)) {
        return;
    }
    for (BoxData& box : _boxes) {
        const Engine::SpriteRenderer* sprite = box.Sprite.Get();
        // Compares transforms by address, so the box's collider must sit on the same object as its
        // sprite. A burst box is merely made transparent, and the IsDestroyed test lets the next
        // ball cross its place without effect.
        if (sprite != nullptr && &sprite->GetTransform() == &other.GetTransform() && !box.IsDestroyed) {
            HandleBoxCollision(ball, box);
            return;
        }
    }
}

void Level275::BreakCage(BallData& ball) {
    Kit::PlaySoundOnce(_cageBreakSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    _cageWallDestroyed = true;
    if (AnimationTrigger* ring = ball.RingEffect.Get()) {
        ring->TriggerAnimation();
    }
    if (Engine::SpriteRenderer* cage = _cageSpriteRenderer.Get()) {
        Kit::SetAlpha(*cage, 0.0f);
    }
    for (const Engine::Ref<AnimationTrigger>& piece : _cageFallAnimations) {
        if (AnimationTrigger* animation = piece.Get()) {
            animation->TriggerAnimation();
        }
    }
}

void Level275::HandleBoxCollision(BallData& ball, BoxData& box) {
    DestroyBoxAndBall(ball, box);
    // Tested first, so the last box wins outright. With two boxes, ball A breaks the cage and
    // bursts one, ball B is woken, and its hit on the other completes the level. A box hit with
    // the cage intact and another box left fails.
    if (std::all_of(_boxes.begin(), _boxes.end(), [](const BoxData& each) { return each.IsDestroyed; })) {
        CompleteLevel();
    } else if (_cageWallDestroyed) {
        SwitchToNextBall();
    } else {
        FailAndReset();
    }
}

void Level275::DestroyBoxAndBall(BallData& ball, BoxData& box) {
    Kit::PlaySoundOnce(_boxCollisionSFX);
    PlayHaptic(HapticPresetType::MediumImpact);
    box.IsDestroyed = true;
    if (Engine::SpriteRenderer* sprite = box.Sprite.Get()) {
        Kit::SetAlpha(*sprite, 0.0f);
    }
    if (Engine::ParticleSystem* burst = box.ExplodeEffect.Get()) {
        burst->Play();
    }
    // Burst before its body leaves the world: that raises the ball's exit from the field at once,
    // and a burst ball's exit does not count as rolling off.
    ball.IsDestroyed = true;
    ball.Switch(false);
    if (Engine::SpriteRenderer* sprite = ball.Sprite.Get()) {
        Kit::SetAlpha(*sprite, 0.0f);
    }
    // Clears the remaining velocity and spin, which switching the body off did not set to zero.
    ball.StopMovement();
    if (Engine::ParticleSystem* burst = ball.ExplodeEffect.Get()) {
        burst->Play();
    }
}

void Level275::CompleteLevel() {
    // Set before the balls are stopped and Win is called, so trigger events from here on are
    // ignored.
    _isLevelFinished = true;
    _ballA.StopMovement();
    _ballB.StopMovement();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level275::SwitchToNextBall() {
    _currentActiveIsB = true;
    // Body, trail and steering start together: unlike ball A, ball B does not wait for a tilt.
    _ballB.SetActive(true);
}

void Level275::OnOutOfBounds(Engine::Collider2D& other) {
    if (_isDead || _isLevelFinished) {
        return;
    }
    for (const BallData* ball : {&_ballA, &_ballB}) {
        const Engine::SpriteRenderer* sprite = ball->Sprite.Get();
        const Engine::Rigidbody2D* body = ball->Rb.Get();
        // Counts only an exit by a ball that is neither burst nor out of the simulation, so a ball
        // that was switched off does not fail the attempt.
        if (sprite != nullptr && &sprite->GetSceneObject() == &other.GetSceneObject() && !ball->IsDestroyed &&
            body != nullptr && body->Simulated()) {
            FailAndReset();
            return;
        }
    }
}

void Level275::FailAndReset() {
    Kit::PlaySoundOnce(_resetSFX);
    PlayHaptic(HapticPresetType::Warning);
    // Shuts the trigger handlers, so one attempt cannot fail twice and schedule two resets. A new
    // tilt is accepted after 1.0 + 0.25 = 1.25 seconds.
    _isDead = true;
    _ballA.StopMovement();
    _ballB.StopMovement();
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] {
        if (!_isLevelFinished) {
            ResetLevelState();
        }
    });
}

}  // namespace Plumwick::Levels
