/*
 * Runs a tap-timing puzzle around one value, _state. Awake finds the ball's components, stores its
 * starting pose and subscribes the two event handlers. After that a tap goes through
 * OnBallClicked, which either starts a timed rise or breaks the ball, while a contact with the
 * line goes through OnLineTriggerEnter to the win. Delayed calls later turn the ball green again
 * or put it back at its start. KillAllTweens is the common cut-off: win, failure, reset and
 * destruction call it so that no earlier timer or movement acts on the new state.
 */
#include "game/levels/101-200/Level181/Level181.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float BALL_COLOR_SECONDS = 0.2f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

// Set up when the level is created, so a tap in the very first frame already finds its handlers.
void Level181::Awake() {
    MainLevelBase::Awake();
    if (Engine::SceneObject* ballObject = ball.Get()) {
        // A reference that is already assigned is kept; only an empty one is looked up on the
        // ball.
        if (ballToucher.Get() == nullptr) {
            ballToucher = ballObject->GetComponent<Tools::Toucher>();
        }
        if (ballCollider.Get() == nullptr) {
            ballCollider = ballObject->GetComponent<Engine::Collider2D>();
        }
        if (ballSR.Get() == nullptr) {
            ballSR = ballObject->GetComponentInChildren<Engine::SpriteRenderer>(true);
        }
        // ResetToStart goes back to this pose, so it has to be read before the first tap moves or
        // scales the ball.
        _ballStartPos = ballObject->GetTransform().Position();
        _ballStartScale = ballObject->GetTransform().LocalScale();
    }
    CacheSuccessColors();
    BindEvents();
    ResetVisualToIdle();
}

void Level181::OnDestroy() {
    KillAllTweens();
}

void Level181::CacheSuccessColors() {
    for (const Engine::Ref<Tools::AutoColorTween>& item : successColorTweens) {
        if (Tools::AutoColorTween* tween = item.Get()) {
            AddColorItemOnSuccess(tween);
        }
    }
}

void Level181::BindEvents() {
    // A second subscription would make one tap call OnBallClicked twice: the first call turns the
    // ball red, the second sees red and fails the level.
    if (_bound) {
        return;
    }
    _bound = true;
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        Listen(toucher->onClick, &Level181::OnBallClicked);
    }
    if (Tools::TriggerEmitter* line = lineTrigger.Get()) {
        Listen(line->onTriggerEnter2D, &Level181::OnLineTriggerEnter);
    }
}

void Level181::OnBallClicked() {
    if (IsOver()) {
        return;
    }
    // Won and Failing match neither branch, so a tap in those states changes nothing even if the
    // toucher reports it.
    if (_state == BallState::ActiveRed) {
        FailNow();
    } else if (_state == BallState::IdleGreen) {
        ActivateBall();
    }
}

void Level181::ActivateBall() {
    Engine::SceneObject* ballObject = ball.Get();
    if (ballObject == nullptr) {
        return;
    }
    _state = BallState::ActiveRed;
    Engine::Transform& transform = ballObject->GetTransform();
    // Clears the ball's older pop and movement. It has to come before the new tweens are made, or
    // it would kill those as well.
    Engine::Tweens::Kill(transform);
    // An interrupted pop could leave the ball small, so the new one starts from the stored size.
    // With popScale 0.08 a ball of 0.8 shrinks to 0.736, and the yoyo brings it back.
    transform.SetLocalScale(_ballStartScale);
    Engine::TransformTweens::Scale(transform, _ballStartScale * (1.0f - popScale), popDuration)
        .SetEase(Engine::Ease::OutCubic)
        .SetLoops(2, Engine::LoopType::Yoyo);
    SetBallColor(redColor);
    StartRingLoop();
    _riseTween.Kill();
    // The target is counted from the present height, so steps add up: with riseDistance 1 a ball
    // at -3 goes to -2, and the next green tap takes it to -1.
    _riseTween = Engine::TransformTweens::Move(
                     transform, transform.Position() + glm::vec3(0.0f, riseDistance, 0.0f), riseDuration)
                     .SetEase(riseEase);
    _activeTimerTween.Kill();
    _activeTimerTween = Engine::Tweens::DelayedCall(
                            activeDuration,
                            [this] {
                                if (!IsOver() && _state == BallState::ActiveRed) {
                                    DeactivateBallToIdle();
                                }
                            },
                            false)
                            .SetTarget(*this);
    Kit::PlaySoundOnce(ding_Reverb_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level181::DeactivateBallToIdle() {
    if (ball.Get() == nullptr) {
        return;
    }
    _state = BallState::IdleGreen;
    SetBallColor(greenColor);
    SetToucherActive(true);
    Kit::PlaySoundOnce(dong_Reverb_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level181::OnLineTriggerEnter(Engine::Collider2D& other) {
    // A touch counts in green as well as in red. Once the ball is won or failing, a late contact
    // changes nothing.
    if (IsOver() || (_state != BallState::IdleGreen && _state != BallState::ActiveRed)) {
        return;
    }
    // Compared by address, so other colliders that cross the line are ignored.
    if (ballCollider.Get() != nullptr && &other == ballCollider.Get()) {
        WinNow();
    }
}

void Level181::WinNow() {
    if (_state == BallState::Won) {
        return;
    }
    _state = BallState::Won;
    // Stops the rise at the point of contact and drops the pending return to green.
    KillAllTweens();
    SetToucherActive(false);
    if (Engine::SpriteRenderer* line = lineSR.Get()) {
        line->SetColor(winGreenColor);
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level181::FailNow() {
    if (_state == BallState::Failing) {
        return;
    }
    _state = BallState::Failing;
    // Has to run before _resetTween is assigned below, because it kills that tween too.
    KillAllTweens();
    SetToucherActive(false);
    DestroyFx();
    StopRingLoop();
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(false);
    }
    _resetTween = Engine::Tweens::DelayedCall(
                      failResetDelay, [this] { ResetToStart(); }, false)
                      .SetTarget(*this);
    Kit::PlaySoundOnce(wrong_Shake_SFX);
    PlayHaptic(HapticPresetType::Warning);
}

void Level181::ResetToStart() {
    if (IsOver()) {
        return;
    }
    KillAllTweens();
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->SetEnabled(true);
    }
    if (Engine::SceneObject* ballObject = ball.Get()) {
        ballObject->GetTransform().SetPosition(_ballStartPos);
        ballObject->GetTransform().SetLocalScale(_ballStartScale);
    }
    ResetVisualToIdle();
    // The state and the toucher are released last, when pose and colours are already back to idle.
    _state = BallState::IdleGreen;
    SetToucherActive(true);
}

void Level181::ResetVisualToIdle() {
    StopRingLoop();
    SetBallColor(greenColor);
    if (Engine::SpriteRenderer* line = lineSR.Get()) {
        line->SetColor(greenColor);
    }
}

void Level181::SetBallColor(const Engine::Color& color) {
    if (Tools::AutoColorTween* tween = ballColorTweens.Get()) {
        tween->PlayColorTween(color, BALL_COLOR_SECONDS, false);
    }
}

void Level181::SetToucherActive(bool active) {
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        toucher->isActive = active;
    }
}

void Level181::StartRingLoop() {
    // A ring still animating from the previous tap is stopped first, so each activation triggers
    // it afresh.
    StopRingLoop();
    for (const Engine::Ref<AnimationTrigger>& ring : ringFxs) {
        if (AnimationTrigger* animation = ring.Get()) {
            animation->TriggerAnimation();
        }
    }
}

void Level181::StopRingLoop() {
    for (const Engine::Ref<AnimationTrigger>& ring : ringFxs) {
        if (AnimationTrigger* animation = ring.Get()) {
            animation->StopAnimation(false);
        }
    }
}

// Only plays the effects. The ball object lives on, and ResetToStart uses it again.
void Level181::DestroyFx() {
    for (const Engine::Ref<AnimationTrigger>& effect : destroyFxs) {
        if (AnimationTrigger* animation = effect.Get()) {
            animation->TriggerAnimation();
        }
    }
    if (Engine::ParticleSystem* burst = destroyVFX.Get()) {
        burst->Play();
    }
}

// The pop has no handle of its own, so it is reached through the ball's transform. The delayed
// calls capture this, which is why OnDestroy has to come through here too.
void Level181::KillAllTweens() {
    _riseTween.Kill();
    _activeTimerTween.Kill();
    _resetTween.Kill();
    if (Engine::SceneObject* ballObject = ball.Get()) {
        Engine::Tweens::Kill(ballObject->GetTransform());
    }
}

}  // namespace Plumwick::Levels
