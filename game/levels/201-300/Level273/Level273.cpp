/*
 * Collects small balls into slots as a big ball is dragged over them, against a countdown that
 * starts afresh with each one. A trigger contact goes through OnBigBallTriggerEnter to
 * PlaceSmallBall, which fills the next slot and either restarts the timer or wins. Update counts
 * down and, at zero, starts ResetPlacedBallsRoutine to fly the placed balls home. _isResetting and
 * _levelFinished stop both collecting and the countdown. Awake has to record the home positions
 * and colours before Start, whose reset writes them back.
 */
#include "game/levels/201-300/Level273/Level273.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_ANIMATION_DELAY = 2.0f;
constexpr float WIN_COLOR_DELAY = 3.0f;
constexpr float WIN_DELAY = 3.0f;

}  // namespace

void Level273::Awake() {
    for (SmallBall& ball : _smallBalls) {
        if (const Engine::Transform* root = ball.root.Get()) {
            ball.startPosition = root->Position();
        }
        if (const Engine::SpriteRenderer* picture = ball.ballSpriteRenderer.Get()) {
            ball.originalBallColor = picture->GetColor();
        }
    }
}

void Level273::OnEnable() {
    if (Tools::TriggerEmitter* trigger = _bigBallChildTrigger.Get()) {
        ListenWhileEnabled(trigger->onTriggerEnter2D, &Level273::OnBigBallTriggerEnter);
    }
}

void Level273::Start() {
    ResetLevelStateImmediate();
}

void Level273::OnDestroy() {
    for (SmallBall& ball : _smallBalls) {
        // The return flight's completion callback points straight into _smallBalls, so it must not
        // outlive the level.
        ball.moveTween.Kill();
    }
}

void Level273::HideInsideMask(SmallBall& ball) {
    if (Engine::SpriteRenderer* hidden = ball.triggerSpriteRenderer.Get()) {
        hidden->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleInsideMask);
    }
}

void Level273::ResetLevelStateImmediate() {
    // Goes first, because a return left waiting would wake up later and clear _placedCount and the
    // timer in the middle of the new attempt.
    StopReturn();
    _timerRunning = false;
    _isResetting = false;
    _levelFinished = false;
    _placedCount = 0;
    _timer = 0.0f;
    for (SmallBall& ball : _smallBalls) {
        Engine::Transform* root = ball.root.Get();
        if (root == nullptr) {
            continue;
        }
        // A tween still running would pull the ball away from the position set on the next line.
        ball.moveTween.Kill();
        root->SetPosition(ball.startPosition);
        ball.isPlaced = false;
        if (Engine::Collider2D* collider = ball.triggerCollider.Get()) {
            collider->SetEnabled(true);
        }
        HideInsideMask(ball);
        if (Engine::SpriteRenderer* picture = ball.ballSpriteRenderer.Get()) {
            picture->SetColor(ball.originalBallColor);
        }
    }
}

void Level273::StopReturn() {
    if (_resetCoroutine) {
        StopCoroutine(*_resetCoroutine);
        _resetCoroutine.reset();
    }
}

void Level273::OnBigBallTriggerEnter(Engine::Collider2D& other) {
    const Tools::Dragger* dragger = _bigBallDragger.Get();
    // Contact counts only while the player is dragging, so a big ball at rest collects nothing.
    if (_isResetting || _levelFinished || dragger == nullptr || !dragger->IsDragging() ||
        !other.GetSceneObject().CompareTag(_smallBallTag)) {
        return;
    }
    SmallBall* ball = nullptr;
    for (SmallBall& candidate : _smallBalls) {
        // Matches by identity: the tag tells that this is a small ball, the collider tells which
        // one.
        if (candidate.triggerCollider.Get() == &other) {
            ball = &candidate;
            break;
        }
    }
    if (ball == nullptr || ball->isPlaced || _placedCount >= static_cast<int>(_slots.size())) {
        return;
    }
    // The number already placed is also the index of the next free slot, so with two balls placed
    // the third goes to _slots[2]. Slots fill in order whichever ball is taken.
    const Engine::Transform* slot = _slots[static_cast<size_t>(_placedCount)].Get();
    if (slot == nullptr) {
        return;
    }
    PlaceSmallBall(*ball, *slot);
}

void Level273::PlaceSmallBall(SmallBall& ball, const Engine::Transform& slot) {
    ball.isPlaced = true;
    if (Engine::Collider2D* collider = ball.triggerCollider.Get()) {
        // Takes the ball out of contact, so the big ball cannot meet it again on its way to the
        // slot.
        collider->SetEnabled(false);
    }
    if (Engine::SpriteRenderer* hidden = ball.triggerSpriteRenderer.Get()) {
        hidden->SetMaskInteraction(Engine::SpriteMaskInteraction::None);
    }
    if (Engine::SpriteRenderer* picture = ball.ballSpriteRenderer.Get()) {
        picture->SetColor(_placedBallColor);
    }
    // A return flight left over here would, on completing, put the free colour and the mask back
    // on a ball that has just been collected.
    ball.moveTween.Kill();

    Kit::PlaySoundOnce(boostOn);
    PlayHaptic(HapticPresetType::Success);

    if (Engine::Transform* root = ball.root.Get()) {
        Engine::Ref<AnimationTrigger> landing = ball.animationTrigger;
        ball.moveTween = Engine::TransformTweens::Move(*root, slot.Position(), _moveDuration)
                             .SetEase(Engine::Ease::OutQuad)
                             .OnComplete([landing] {
                                 if (AnimationTrigger* animation = landing.Get()) {
                                     animation->TriggerAnimation();
                                 }
                             });
    }
    if (AnimationTrigger* big = _bigBallAnimationTrigger.Get()) {
        big->TriggerAnimation();
    }
    // Raised only after the caller has used the old value to choose the slot.
    ++_placedCount;

    // Each collection gives the full time for the next one.
    _timer = _timeLimitBetweenEachBall;
    _timerRunning = true;

    // The last ball stops the clock that was started just above, so no return can follow a win.
    if (_placedCount >= static_cast<int>(_smallBalls.size())) {
        _timerRunning = false;
        _levelFinished = true;
        // By default a flight lasts 0.3 s, so the last ball has landed well before this shared
        // pulse.
        ExtensionMethods::WaitAndDo(*this, WIN_ANIMATION_DELAY, [this] {
            for (const SmallBall& small : _smallBalls) {
                if (AnimationTrigger* animation = small.animationTrigger.Get()) {
                    animation->TriggerAnimation();
                }
            }
        });
        Win(WIN_COLOR_DELAY, WIN_DELAY);
    }
}

void Level273::Update() {
    if (!_timerRunning || _isResetting || _levelFinished) {
        return;
    }
    _timer -= Engine::Time::DeltaTime();
    if (_timer <= 0.0f) {
        // Cleared at once, so the following frames do not start a second return.
        _timerRunning = false;
        StopReturn();
        _resetCoroutine = StartCoroutine(ResetPlacedBallsRoutine());
    }
}

// Sends the placed balls home in parallel, waits for one flight time, then opens the level for a
// new attempt from zero.
Engine::Routine Level273::ResetPlacedBallsRoutine() {
    _isResetting = true;
    for (SmallBall& ball : _smallBalls) {
        Engine::Transform* root = ball.root.Get();
        if (root == nullptr) {
            continue;
        }
        ball.moveTween.Kill();
        Kit::PlaySoundOnce(boostOff);
        PlayHaptic(HapticPresetType::Warning);
        if (ball.isPlaced) {
            SmallBall* back = &ball;
            ball.moveTween = Engine::TransformTweens::Move(*root, ball.startPosition, _moveDuration)
                                 .SetEase(Engine::Ease::OutQuad)
                                 .OnComplete([back] {
                                     // Colour and mask come back only on landing, so a ball keeps
                                     // its collected look during the flight.
                                     if (Engine::SpriteRenderer* picture = back->ballSpriteRenderer.Get()) {
                                         picture->SetColor(back->originalBallColor);
                                     }
                                     HideInsideMask(*back);
                                 });
        }
        // Cleared only after the test above has used it to decide whether the ball needs to fly.
        ball.isPlaced = false;
        if (Engine::Collider2D* collider = ball.triggerCollider.Get()) {
            // The collider is live again during the flight, but _isResetting keeps contacts from
            // counting until the wait below is over.
            collider->SetEnabled(true);
        }
    }
    // Same length as the flights, which all start together, so one wait covers them all.
    co_yield Engine::Wait::Seconds(_moveDuration);
    _placedCount = 0;
    _timer = 0.0f;
    _timerRunning = false;
    _isResetting = false;
    // StopReturn takes a held handle to mean that a return is still under way.
    _resetCoroutine.reset();
}

}  // namespace Plumwick::Levels
