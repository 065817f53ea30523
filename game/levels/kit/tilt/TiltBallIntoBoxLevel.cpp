/*
 * Lets the ball bounce in with the tilt switched off, then swaps its material and hands it to the
 * tilt. Start runs that entry and subscribes to the box, the fall zone and the ball's collisions.
 * A fall puts the ball back at the point Awake stored and replays the entry, while the box leads
 * to the win.
 */
#include "game/levels/kit/tilt/TiltBallIntoBoxLevel.h"

#include "core/Utilities/ExtensionMethods.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"

namespace Plumwick::Levels {
namespace {

// Must equal the tag the stage gives its ball, or both zones ignore it.
constexpr const char* BALL_TAG = "CustomTag1";

}  // namespace

// ballRb has to be set by now: without it the start point stays at the origin, and a fallen ball
// would return there.
void TiltBallIntoBoxLevel::Awake() {
    if (const Engine::Rigidbody2D* ball = ballRb.Get()) {
        ballStartPoint = ball->GetTransform().Position();
    }
}

void TiltBallIntoBoxLevel::Start() {
    BounceEntry();
    if (Tools::TriggerEmitter* box = boxTE.Get()) {
        Listen(box->onTriggerEnter2D, &TiltBallIntoBoxLevel::OnBoxEntered);
    }
    if (Tools::TriggerEmitter* falling = fallingTE.Get()) {
        Listen(falling->onTriggerEnter2D, &TiltBallIntoBoxLevel::OnFallingZoneEntered);
    }
    if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
        Listen(movement->onCollisionEnter2D, &TiltBallIntoBoxLevel::OnBallHit);
    }
}

void TiltBallIntoBoxLevel::BounceEntry() {
    if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
        movement->SetEnabled(false);
    }
    if (Engine::Collider2D* collider = ballCollider.Get()) {
        collider->SetSharedMaterial(ballBounceMaterial);
    }
    // A new entry starts its own 1.2 s: an earlier one must not hand over the ball early.
    StopCoroutine(_bounceEntryWait);
    // The callback looks the ball up again when the wait ends, so a ball gone by then is skipped.
    _bounceEntryWait = ExtensionMethods::WaitAndDo(*this, BOUNCE_ENTRY_SECONDS, [this] {
        if (Engine::Collider2D* collider = ballCollider.Get()) {
            collider->SetSharedMaterial(ballRigidMaterial);
        }
        if (::GyroBasedMovement* movement = circleMovementScript.Get()) {
            movement->SetEnabled(true);
        }
    });
}

void TiltBallIntoBoxLevel::OnFallingZoneEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    if (Engine::Rigidbody2D* ball = ballRb.Get()) {
        ball->GetTransform().SetPosition(ballStartPoint);
        // The transform also restores the start z, which the body's 2D position cannot carry.
        ball->SetPosition({ballStartPoint.x, ballStartPoint.y});
        // Cleared so the speed of the fall does not carry into the new entry.
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
    }
    BounceEntry();
}

// Not guarded: every entry of the ball runs it, as the box is the end of the level anyway.
void TiltBallIntoBoxLevel::OnBoxEntered(Engine::Collider2D& other) {
    if (!other.GetSceneObject().CompareTag(BALL_TAG)) {
        return;
    }
    OnBallInBox();
    Win(1.0f, 2.0f);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void TiltBallIntoBoxLevel::OnBallHit(Engine::Collider2D&) {
    Kit::PlaySoundOnce(hitSFX);
}

void TiltBallIntoBoxLevel::Update() {
    const bool right = Engine::Input::GetKeyDown(Engine::KeyCode::D);
    const bool left = Engine::Input::GetKeyDown(Engine::KeyCode::A);
    // Keys come first, so the missing-ball warning is logged on a key press and not on each frame.
    // Both keys in one frame add +10 and -10, which cancel out.
    if (!right && !left) {
        return;
    }
    Engine::Rigidbody2D* ball = ballRb.Get();
    if (ball == nullptr) {
        Engine::Log::Warning("Ball Rigidbody2D is not assigned.");
        return;
    }
    if (right) {
        ball->AddForce({forceMagnitude, 0.0f});
    }
    if (left) {
        ball->AddForce({-forceMagnitude, 0.0f});
    }
}

}  // namespace Plumwick::Levels
