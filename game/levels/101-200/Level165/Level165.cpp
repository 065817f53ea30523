/*
 * Runs tries at a tilt puzzle, one after another, until one is won. Start records the ball's and
 * walls' starting state and hooks up taps and physics events; Update then turns the selected wall
 * and watches for a ball that has stopped or fallen too far. _isBallReleased and _isLevelEnded
 * decide which handlers act. A failure sets the second flag and schedules ResetLevel, which clears
 * both and restores what Start recorded, while a win leaves it set.
 */
#include "game/levels/101-200/Level165/Level165.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "engine/device/Accelerometer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactPoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The most contacts one query can return; a tag found only on an eleventh would go unnoticed.
constexpr int MAX_CONTACTS = 10;

glm::quat TurnAboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

}  // namespace

void Level165::Start() {
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        // Kinematic keeps the ball hanging against gravity until Release.
        ball->SetIsKinematic(true);
        _ballStartPos = ball->GetTransform().Position();
    }
    if (Engine::SpriteRenderer* sprite = _ballRenderer.Get()) {
        _ballOriginalColor = sprite->GetColor();
        _ballStartScale = sprite->GetTransform().LocalScale();
    }
    if (Tools::Toucher* toucher = _ballToucher.Get()) {
        Listen(toucher->onClick, &Level165::Release);
    }
    for (size_t i = 0; i < _walls.size(); ++i) {
        Wall& wall = _walls[i];
        if (Engine::SpriteRenderer* sprite = wall.WallSprite.Get()) {
            // Must be read before any tilt: angle mode measures its offset from this rotation and
            // ResetLevel turns the wall back to it.
            wall.InitialRotation = sprite->GetTransform().Rotation();
            sprite->SetColor(_defaultWallColor);
        }
        if (Tools::Toucher* toucher = wall.Toucher.Get()) {
            // Captures the index, not a reference, so the handler survives _walls reallocating.
            // Removing or reordering walls after this would make it pick the wrong one.
            Keep(toucher->onClick.Listen([this, i] { OnWallClicked(i); }));
        }
    }
    if (Tools::TriggerEmitter* target = _targetBoxEmitter.Get()) {
        Listen(target->onTriggerEnter2D, &Level165::OnTargetEntered);
    }
    if (Tools::TriggerEmitter* out = _outBoxEmitter.Get()) {
        Listen(out->onTriggerExit2D, &Level165::OnOutBoxExited);
    }
    if (Tools::TriggerEmitter* ball = _ballTriggerEmitter.Get()) {
        Listen(ball->onCollisionEnter2D, &Level165::OnBallCollision);
    }
}

void Level165::Update() {
    const float deltaTime = Engine::Time::DeltaTime();
    UpdateTiltControl(deltaTime);
    UpdateStuckCheck(deltaTime);
}

void Level165::Release() {
    if (_isBallReleased || _isLevelEnded) {
        return;
    }
    Kit::PlaySoundOnce(fallSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    _isBallReleased = true;
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetIsKinematic(false);
    }
    if (Tools::Toucher* toucher = _ballToucher.Get()) {
        // Stays off until ResetLevel, so a falling ball takes no taps.
        toucher->isActive = false;
    }
}

void Level165::OnWallClicked(size_t index) {
    if (_isLevelEnded) {
        return;
    }
    Wall& wall = _walls[index];
    if (AnimationTrigger* outline = wall.OutlineTrigger.Get()) {
        outline->TriggerAnimation();
    }
    const Engine::SpriteRenderer* sprite = wall.WallSprite.Get();
    Engine::SpriteRenderer* outline = wall.OutlineRenderer.Get();
    if (sprite != nullptr && outline != nullptr) {
        // The outline's long side is its own y axis, hence the quarter turn: a wall at -27 degrees
        // puts it at 63. This happens only on a tap; the outline does not follow later tilting.
        outline->GetTransform().SetRotation(sprite->GetTransform().Rotation() * TurnAboutZ(90.0f));
    }
    HandleWallSelection(index);
}

void Level165::HandleWallSelection(size_t clickedWall) {
    const int clicked = static_cast<int>(clickedWall);
    // At most one wall is selected. With wall 0 active, a tap on wall 1 puts 0 back to the default
    // colour and selects 1; a second tap on 1 falls through to the code below and leaves -1.
    if (clicked != _activeWall) {
        Kit::PlaySoundOnce(switchSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        if (_activeWall >= 0) {
            SetWallVisual(_walls[static_cast<size_t>(_activeWall)], false);
        }
        _activeWall = clicked;
        // In velocity mode the new wall starts from rest instead of inheriting the last one's
        // turning speed.
        _currentSmoothInput = 0.0f;
        SetWallVisual(_walls[clickedWall], true);
        return;
    }
    SetWallVisual(_walls[clickedWall], false);
    _activeWall = -1;
    _currentSmoothInput = 0.0f;
}

void Level165::SetWallVisual(Wall& wall, bool isActive) {
    Engine::SpriteRenderer* sprite = wall.WallSprite.Get();
    if (sprite == nullptr) {
        return;
    }
    Engine::Tweens::Kill(*sprite);
    const Engine::Color color = isActive ? _clickedWallColor : _defaultWallColor;
    sprite->SetColor(color);
    if (Engine::SpriteRenderer* outline = wall.OutlineRenderer.Get()) {
        // Takes the wall's colour at zero alpha, so the outline stays invisible until its
        // animation fades it in.
        outline->SetColor({color.r, color.g, color.b, 0.0f});
    }
}

void Level165::UpdateTiltControl(float deltaTime) {
    if (_isLevelEnded || _activeWall < 0) {
        return;
    }
    Wall& wall = _walls[static_cast<size_t>(_activeWall)];
    Engine::SpriteRenderer* sprite = wall.WallSprite.Get();
    if (sprite == nullptr) {
        return;
    }
    float x = Engine::Accelerometer::Acceleration().x;
    // Readings outside the dead zone are not rescaled: 0.04 becomes 0, but -0.06 passes whole and
    // gives 2.7 degrees at the default 45.
    if (std::fabs(x) < _deadzone) {
        x = 0.0f;
    }
    // At 60 frames a second and the default smoothing of 10, each frame closes about a sixth of
    // the gap. The clamp makes a frame longer than 0.1 s land on the target instead of
    // overshooting.
    const float blend = std::clamp(deltaTime * _inputSmoothing, 0.0f, 1.0f);
    Engine::Transform& transform = sprite->GetTransform();
    if (_controlType == ControlType::AngleBased) {
        const float target = -x * _maxTiltAngle;
        // The offset is kept per wall, so a wall let go and picked again continues from where it
        // stood.
        wall.CurrentAngleOffset += (target - wall.CurrentAngleOffset) * blend;
        transform.SetRotation(wall.InitialRotation * TurnAboutZ(wall.CurrentAngleOffset));
        return;
    }
    _currentSmoothInput += (x - _currentSmoothInput) * blend;
    // Tilt sets a speed here, not an angle: a steady 0.5 at the default 150 turns the wall 75
    // degrees a second, without limit.
    transform.Rotate({0.0f, 0.0f, _currentSmoothInput * _rotationSpeed * deltaTime}, Engine::Space::Self);
}

void Level165::UpdateStuckCheck(float deltaTime) {
    Engine::Rigidbody2D* ball = _ballRb.Get();
    // The released flag stays set after a win or failure, so the checks below keep running;
    // LevelFail ignores the repeated calls.
    if (!_isBallReleased || ball == nullptr) {
        return;
    }
    // Catches a ball that got away without the play area reporting its exit.
    if (ball->Position().y < FAIL_Y) {
        LevelFail();
    }
    // One frame at or above the threshold clears the timer, so only an unbroken rest counts.
    if (glm::length(ball->Velocity()) >= _minVelocityThreshold) {
        _stuckTimer = 0.0f;
        return;
    }
    // A trap outweighs a safe wall touched at the same time, and touching neither counts as stuck
    // too. Resting on safe walls alone can last forever, leaving the player time to tilt the ball
    // off.
    if (IsTouchingTag(_trapTag) || !IsTouchingTag(_safeWallTag)) {
        _stuckTimer += deltaTime;
    } else {
        _stuckTimer = 0.0f;
    }
    if (_stuckTimer >= _failIfStuckDuration) {
        LevelFail();
    }
}

bool Level165::IsTouchingTag(const std::string& targetTag) const {
    const Engine::Rigidbody2D* ball = _ballRb.Get();
    if (ball == nullptr) {
        return false;
    }
    std::array<Engine::ContactPoint2D, MAX_CONTACTS> contacts{};
    const int count = ball->GetContacts(contacts);
    for (int i = 0; i < count; ++i) {
        const Engine::Collider2D* collider = contacts[static_cast<size_t>(i)].collider;
        if (collider != nullptr && collider->GetSceneObject().CompareTag(targetTag)) {
            return true;
        }
    }
    return false;
}

bool Level165::IsBall(const Engine::Collider2D& collider) const {
    const Engine::Rigidbody2D* ball = _ballRb.Get();
    // Without the null test, a collider with no body would match a missing ball.
    return ball != nullptr && collider.AttachedRigidbody() == ball;
}

void Level165::OnTargetEntered(Engine::Collider2D& other) {
    if (_isLevelEnded || !IsBall(other)) {
        return;
    }
    LevelComplete();
}

void Level165::OnOutBoxExited(Engine::Collider2D& other) {
    if (_isLevelEnded || !IsBall(other)) {
        return;
    }
    // The release turns the ball's body dynamic, which ends its contacts and makes them again:
    // an exit while its centre is still inside the area is no leaving.
    const Tools::TriggerEmitter* out = _outBoxEmitter.Get();
    const Engine::Collider2D* area = out != nullptr ? out->GetComponent<Engine::Collider2D>() : nullptr;
    // IsBall has already shown that _ballRb is set. If the area has no collider, every exit counts
    // as leaving.
    if (area != nullptr && area->OverlapPoint(_ballRb.Get()->Position())) {
        return;
    }
    LevelFail();
}

void Level165::OnBallCollision(const Engine::Collision2D&) {
    Kit::PlaySoundOnce(bounceSFX);
    PlayHaptic(HapticPresetType::LightImpact);
    if (AnimationTrigger* outline = _ballOutline.Get()) {
        outline->TriggerAnimation();
    }
}

void Level165::LevelComplete() {
    // The ball is not frozen on a win; this flag is what stops a later fall or exit from failing
    // the level.
    _isLevelEnded = true;
    if (AnimationTrigger* outline = _ballOutline.Get()) {
        outline->TriggerAnimation();
    }
    Win(1.0f, 2.5f);
}

void Level165::LevelFail() {
    if (_isLevelEnded) {
        return;
    }
    // Set before anything is scheduled, so several failures in one try still lead to a single
    // reset.
    _isLevelEnded = true;
    Engine::Rigidbody2D* ball = _ballRb.Get();
    if (ball != nullptr) {
        // A kinematic body still moves by its velocity, so both speeds are cleared to hold the
        // ball where it failed.
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
        ball->SetIsKinematic(true);
    }
    Engine::ParticleSystem* particle = _ballDeadParticle.Get();
    if (Engine::SpriteRenderer* sprite = _ballRenderer.Get()) {
        Engine::Tweens::Kill(*sprite);
        // Red by 0.2 s, held until 0.4 s, then the burst and a fade ending at 0.7 s, well before
        // the reset at 1.5 s.
        Engine::Tweens::CreateSequence()
            .Append(Engine::RendererTweens::ToColor(*sprite, _failBallColor, 0.2f))
            .AppendInterval(0.2f)
            .AppendCallback([this] {
                // Looked up again because this runs 0.4 s later, when either object may be gone.
                Engine::ParticleSystem* burst = _ballDeadParticle.Get();
                const Engine::SpriteRenderer* ballSprite = _ballRenderer.Get();
                if (burst != nullptr && ballSprite != nullptr) {
                    burst->GetTransform().SetPosition(ballSprite->GetTransform().Position());
                    burst->Play();
                }
            })
            .Append(Engine::RendererTweens::Fade(*sprite, 0.0f, 0.3f))
            .SetTarget(*sprite);
    } else if (particle != nullptr) {
        particle->Play();
    }
    Engine::Tweens::DelayedCall(RESET_DELAY_SECONDS, [this] { ResetLevel(); }).SetTarget(GetSceneObject());
}

void Level165::ResetLevel() {
    _isBallReleased = false;
    _isLevelEnded = false;
    _stuckTimer = 0.0f;
    _activeWall = -1;
    _currentSmoothInput = 0.0f;
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetIsKinematic(true);
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
        ball->SetPosition({_ballStartPos.x, _ballStartPos.y});
    }
    if (Engine::SpriteRenderer* sprite = _ballRenderer.Get()) {
        Engine::Tweens::Kill(*sprite);
        Engine::Transform& transform = sprite->GetTransform();
        Engine::Tweens::Kill(transform);
        // The failure fade left alpha at 0, so full opacity is set outright.
        sprite->SetColor({_ballOriginalColor.r, _ballOriginalColor.g, _ballOriginalColor.b, 1.0f});
        transform.SetLocalScale(glm::vec3(0.0f));
        // Only the sprite grows back; the body is already at its start position.
        Engine::TransformTweens::Scale(transform, _ballStartScale, 0.3f).SetEase(Engine::Ease::OutBack);
    }
    if (Tools::Toucher* toucher = _ballToucher.Get()) {
        toucher->isActive = true;
    }
    for (Wall& wall : _walls) {
        if (Engine::SpriteRenderer* sprite = wall.WallSprite.Get()) {
            Engine::Tweens::Kill(*sprite);
            Engine::Transform& transform = sprite->GetTransform();
            Engine::Tweens::Kill(transform);
            sprite->SetColor(_defaultWallColor);
            Engine::TransformTweens::RotateQuaternion(transform, wall.InitialRotation, 0.5f)
                .SetEase(Engine::Ease::OutBack);
        }
        // Matches the restored rotation. A leftover -45 would make the next selection jump to the
        // old tilt before easing.
        wall.CurrentAngleOffset = 0.0f;
    }
}

}  // namespace Plumwick::Levels
