/*
 * Runs a timed fill that completes when the ball stays in play long enough. Update grows the mask
 * until the fill is full and CompleteLevelSequence leads to the win; a ball entering a bound
 * trigger goes through OnBallFell to a delayed ResetLevel, which starts the fill again from zero.
 * The flags _isPlayable and _isLevelCompleted decide which of these paths may act. The fill sound
 * and the haptic loop start with a run and stop when it ends, is lost or the level is destroyed.
 */
#include "game/levels/201-300/Level220/Level220.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level220::Start() {
    // The mask's scale and position are saved before UpdateFill(0.0f) below overwrites them; later
    // fills are worked out from these saved values.
    if (Engine::SpriteMask* mask = _fillMask.Get()) {
        _initialLocalScale = mask->GetTransform().LocalScale();
        _initialLocalPos = mask->GetTransform().LocalPosition();
    }
    if (Engine::SpriteRenderer* fill = _spriteRendererFill.Get()) {
        fill->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
    // The pose BallReset returns the ball to after a fall.
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        _ballInitialPos = ball->GetTransform().Position();
        _ballInitialRot = ball->GetTransform().Rotation();
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : _boundTriggers) {
        if (Tools::TriggerEmitter* bound = ref.Get()) {
            Listen(bound->onTriggerEnter2D, &Level220::OnBoundEntered);
        }
    }
    UpdateFill(0.0f);
    StartFillFeedback();
}

void Level220::OnDestroy() {
    StopFillFeedback();
}

void Level220::SetMovementEnabled(bool enabled) {
    if (::GyroBasedMovement* movement = _gyroMovement.Get()) {
        movement->SetEnabled(enabled);
    }
}

// Sets the mask from its starting values, not from the last frame, so calls don't add up and a
// ratio of 0 is a full reset. The offset follows the scale: with a maximum width of 4 and a
// multiplier of 0.5, a ratio of 0.5 gives width scale 2 and a shift of 1, so a mask one unit wide
// keeps its left edge in place.
void Level220::UpdateFill(float ratio) {
    Engine::SpriteMask* mask = _fillMask.Get();
    if (mask == nullptr) {
        return;
    }
    const glm::vec2 scale = _maxScale * ratio;
    mask->GetTransform().SetLocalScale({scale.x, scale.y, _initialLocalScale.z});
    mask->GetTransform().SetLocalPosition({_initialLocalPos.x + scale.x * _positionOffsetMultiplier.x,
                                           _initialLocalPos.y + scale.y * _positionOffsetMultiplier.y,
                                           _initialLocalPos.z});
}

void Level220::Update() {
    if (!_isPlayable || _isLevelCompleted) {
        return;
    }
    _currentFillTime += Engine::Time::DeltaTime();
    // The last frame usually overshoots: 5.02 s of a 5 s fill is 1.004, which the clamp brings to
    // exactly 1, so the mask stops at _maxScale.
    const float ratio = std::clamp(_currentFillTime / _fillDuration, 0.0f, 1.0f);
    UpdateFill(ratio);
    if (ratio >= 1.0f) {
        CompleteLevelSequence();
    }
}

void Level220::StartFillFeedback() {
    Kit::PlaySoundOnce(fillSFX);
    // A stored handle means the loop is already running; a second one would double the taps.
    if (!_fillHapticCoroutine) {
        HapticTick();
    }
}

// One tick of the haptic loop: a light tap, then the next one a tick later.
void Level220::HapticTick() {
    PlayHaptic(HapticPresetType::LightImpact);
    // The handle is replaced on each tick, so StopFillFeedback cancels the wait that is pending
    // now. The loop has no end of its own.
    _fillHapticCoroutine = ExtensionMethods::WaitAndDo(*this, HAPTIC_TICK_SECONDS, [this] { HapticTick(); });
}

void Level220::StopFillFeedback() {
    Engine::Audio::StopAllOfSound(fillSFX);
    if (_fillHapticCoroutine) {
        StopCoroutine(*_fillHapticCoroutine);
        // Emptied so that the next StartFillFeedback can start the loop again.
        _fillHapticCoroutine.reset();
    }
}

void Level220::OnBoundEntered(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(BALL_TAG)) {
        OnBallFell();
    }
}

void Level220::OnBallFell() {
    if (_isLevelCompleted || !_isPlayable) {
        return;
    }
    // Cleared first: it halts the fill in Update and makes further bound entries return early, so
    // one fall schedules one reset. It stays false until the end of ResetLevel's chain.
    _isPlayable = false;
    SetMovementEnabled(false);
    StopFillFeedback();
    Kit::PlaySoundOnce(fallSFX);
    PlayHaptic(HapticPresetType::Warning);
    ExtensionMethods::WaitAndDo(*this, RESET_AFTER_FALL_SECONDS, [this] { ResetLevel(); });
}

void Level220::CompleteLevelSequence() {
    // Set before anything else, so Update does not complete the level again and a ball touching a
    // bound during the win delay is ignored.
    _isLevelCompleted = true;
    StopFillFeedback();
    Engine::Audio::StopAllOfSound(fillSFX);
    SetMovementEnabled(false);
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        // Becoming kinematic does not by itself stop a body that has velocity, so both speeds are
        // zeroed as well.
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
        ball->SetIsKinematic(true);
    }
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->Deactivate();
    }
    for (const Engine::Ref<AnimationTrigger>& ref : _outlineAnimationTriggers) {
        if (AnimationTrigger* outline = ref.Get()) {
            outline->TriggerAnimation();
        }
    }
    ExtensionMethods::WaitAndDo(*this, _winDelay, [this] {
        Kit::PlaySoundOnce(resetSFX);
        if (Engine::SceneObject* bar = _barParent.Get()) {
            if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
                // Attached before the bar turns, so that the ball is carried round with it.
                ball->GetTransform().SetParent(&bar->GetTransform(), true);
            }
            Engine::TransformTweens::Rotate(bar->GetTransform(), {0.0f, 0.0f, -90.0f}, BAR_TURN_SECONDS);
        }
        Win(0.5f, 2.0f);
    });
}

// Restarts in stages: fill and ball go back at once, the ball fades in, the trace comes on, and
// after a short wait the ball is released and play resumes. Until then the ball is kinematic and
// the fill stands still.
void Level220::ResetLevel() {
    _currentFillTime = 0.0f;
    UpdateFill(0.0f);
    BallReset();
    Engine::SpriteRenderer* sprite = _ballSpriteRenderer.Get();
    if (sprite == nullptr) {
        return;
    }
    Engine::RendererTweens::Fade(*sprite, 1.0f, BALL_FADE_IN_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            if (Tools::TraceMaker* trace = _traceMaker.Get()) {
                trace->Activate();
            }
            ExtensionMethods::WaitAndDo(*this, DYNAMIC_AFTER_FADE_SECONDS, [this] {
                if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
                    ball->SetIsKinematic(false);
                }
                SetMovementEnabled(true);
                _isPlayable = true;
                StartFillFeedback();
            });
        });
}

void Level220::BallReset() {
    // Switched off before the ball is moved, so the jump back to the start leaves no trace.
    if (Tools::TraceMaker* trace = _traceMaker.Get()) {
        trace->Deactivate();
    }
    if (Engine::SpriteRenderer* sprite = _ballSpriteRenderer.Get()) {
        Engine::Color color = sprite->GetColor();
        // Starts the fade in ResetLevel from fully transparent; the colour itself is kept.
        color.a = 0.0f;
        sprite->SetColor(color);
    }
    if (Engine::Rigidbody2D* ball = _ballRb.Get()) {
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetIsKinematic(true);
        ball->SetAngularVelocity(0.0f);
        ball->GetTransform().SetPosition(_ballInitialPos);
        ball->GetTransform().SetRotation(_ballInitialRot);
        // The body gets the same pose as the transform, so the two agree when simulation resumes.
        ball->SetPosition({_ballInitialPos.x, _ballInitialPos.y});
        // glm::eulerAngles returns radians and the body is given degrees: a quarter turn of about
        // 1.571 becomes 90.
        ball->SetRotation(glm::degrees(glm::eulerAngles(_ballInitialRot).z));
    }
}

}  // namespace Plumwick::Levels
