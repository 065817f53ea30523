/*
 * Keeps a ball still until the phone is tilted away from a stored reading, then lets the tilt
 * movement drive it until it hits a wall or enters the finish. InitiateStableWait, FixedUpdate,
 * HandleDeath and RespawnBall form a loop: wait, release, shatter, return, wait again. The flags
 * _isDead and _isLevelFinished decide which collisions still count, so they are set before any
 * effects start.
 */
#include "game/levels/101-200/Level110/Level110.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/device/Accelerometer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/BallShatter.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/readers/TiltRelease.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

bool Level110::ReleasesTheBall(const glm::vec3& now, const glm::vec3& calibration, float threshold) {
    return Kit::TiltMovedFrom(now, calibration, threshold);
}

void Level110::Start() {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        _ballRb = movement->GetComponent<Engine::Rigidbody2D>();
    }
    SetMovementEnabled(false);
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetVelocity({0.0f, 0.0f});
    }
    _isWaitingForUserAction = true;
    ExtensionMethods::WaitAndDo(*this, CALIBRATION_DELAY_SECONDS, [this] { InitiateStableWait(); });
    if (Tools::TriggerEmitter* finish = _finishLineTE.Get()) {
        Listen(finish->onTriggerEnter2D, &Level110::OnFinishEntered);
    }
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        Listen(movement->onCollisionEnter2D, &Level110::OnBallHit);
    }
}

void Level110::SetMovementEnabled(bool enabled) {
    if (::GyroBasedMovement* movement = _ballMovement.Get()) {
        movement->SetEnabled(enabled);
    }
}

void Level110::InitiateStableWait() {
    _isWaitingForUserAction = true;
    SetMovementEnabled(false);
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetVelocity({0.0f, 0.0f});
    }
    // The phone's present angle becomes the rest position, so the player may hold it at any angle;
    // what counts afterwards is the change from this reading.
    _calibrationTilt = Engine::Accelerometer::Acceleration();
}

void Level110::FixedUpdate() {
    // Once the ball is released the flag stays false through a death, so a shattered ball is not
    // released again until RespawnBall starts a new wait.
    if (!_isWaitingForUserAction) {
        return;
    }
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetVelocity({0.0f, 0.0f});
    }
    if (ReleasesTheBall(Engine::Accelerometer::Acceleration(), _calibrationTilt, _startMovementThreshold)) {
        _isWaitingForUserAction = false;
        SetMovementEnabled(true);
    }
}

void Level110::OnBallHit(Engine::Collider2D& other) {
    // Touching two walls in a corner can report two hits; _isDead lets the first one through and
    // so keeps the explosion and the respawn timer single.
    if (_isLevelFinished || _isDead || !other.GetSceneObject().CompareTag(_wallTag)) {
        return;
    }
    HandleDeath();
}

void Level110::HandleDeath() {
    _isDead = true;
    Kit::PlaySoundOnce(explosionSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    SetMovementEnabled(false);
    Kit::ShatterBall(_ballRb.Get(), _ballSprite.Get(), _shatterEffect.Get());
    if (AnimationTrigger* outline = _outlineEffect.Get()) {
        outline->TriggerAnimation();
    }
    ExtensionMethods::WaitAndDo(*this, RESPAWN_SECONDS, [this] { RespawnBall(); });
}

void Level110::RespawnBall() {
    if (_isLevelFinished) {
        return;
    }
    Kit::RespawnBallAt(_ballRb.Get(), _ballSprite.Get(), _spawnPoint.Get());
    if (AnimationTrigger* outline = _outlineEffect.Get()) {
        outline->TriggerAnimation();
    }
    _isDead = false;
    // Comes last because it takes a fresh reading: a phone still tilted as it was at the crash
    // becomes the new rest position and does not send the ball off at once.
    InitiateStableWait();
}

void Level110::OnFinishEntered(Engine::Collider2D& other) {
    const ::GyroBasedMovement* movement = _ballMovement.Get();
    if (_isLevelFinished || _isDead || movement == nullptr ||
        &other.GetSceneObject() != &movement->GetSceneObject()) {
        return;
    }
    _isLevelFinished = true;
    SetMovementEnabled(false);
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        // With the movement off the ball coasts upward on this speed. If it meets a wall,
        // OnBallHit ignores it because the level is already finished.
        ball->SetVelocity({0.0f, 5.0f});
    }
    if (AnimationTrigger* outline = _outlineEffect.Get()) {
        outline->TriggerAnimation();
    }
    Win(1.0f, 3.5f);
}

}  // namespace Plumwick::Levels
