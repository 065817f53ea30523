/*
 * Runs a round as a coroutine that starts box tweens and waits on flags that other callbacks set.
 * LevelSequenceRoutine slides two pairs in turn; Update watches the pair named by the two
 * current-box pointers and bursts it when it meets, which lets the sequence go on to the next pair
 * or the win. Microphone readings lead to JumpBall, and contact with a tagged box leads to
 * FailLevel, which stops the sequence and schedules ResetLevel. The failed flag stays set until
 * the ball has faded back in, so until then jumps, hits and pair checks are ignored; then a new
 * sequence starts.
 */
#include "game/levels/201-300/Level270/Level270.h"

#include <cmath>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/readers/MicLevelReader.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

void SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::Color color = renderer.GetColor();
    color.a = alpha;
    renderer.SetColor(color);
}

Engine::Transform* TransformOf(const Level270::BoxObject& box) {
    Engine::SpriteRenderer* renderer = box.Renderer.Get();
    return renderer != nullptr ? &renderer->GetTransform() : nullptr;
}

}  // namespace

// Records the starting places and the ball's colour before the sequence can move anything, since
// ResetLevel puts these values back.
void Level270::Start() {
    if (const Engine::SpriteRenderer* ball = _ballRenderer.Get()) {
        _ballStartPosition = ball->GetTransform().Position();
        _ballStartColor = ball->GetColor();
    }
    if (Tools::TriggerEmitter* trigger = _ballTriggerEmitter.Get()) {
        Listen(trigger->onTriggerEnter2D, &Level270::OnBallHit);
    }
    for (BoxObject* box : {&_rightCloseBox, &_leftCloseBox, &_leftFarBox, &_rightFarBox}) {
        if (const Engine::Transform* transform = TransformOf(*box)) {
            box->StartPosition = transform->Position();
        }
    }
    if (MicLevelReader* mic = _micLevelReader.Get()) {
        _micLevelRead = mic->onMicLevelReaded.Listen(*this, &Level270::OnMicLevelRead);
    }
    _sequenceCoroutine = StartCoroutine(LevelSequenceRoutine());
}

Engine::Routine Level270::LevelSequenceRoutine() {
    co_yield Engine::Wait::Seconds(START_WAIT_SECONDS);
    co_yield SlideAndWait(_rightCloseBox, _leftCloseBox, FIRST_SPEED);
    // The slide also ends on a failure, so the flag tells a met pair from a crash.
    if (_isLevelFailed) {
        co_return;
    }
    co_yield Engine::Wait::Seconds(BETWEEN_SLIDES_SECONDS);
    co_yield SlideAndWait(_leftFarBox, _rightFarBox, SECOND_SPEED);
    if (!_isLevelFailed) {
        CheckWinCondition();
    }
}

Engine::Routine Level270::SlideAndWait(BoxObject& moving, BoxObject& target, float speed) {
    // Set before the tween starts, because Update looks for the meeting through these pointers,
    // and the wait below depends on Update having the box marked destroyed.
    _currentlyMovingBox = &moving;
    _currentTargetBox = &target;
    MoveBoxToTarget(moving, target, speed);
    co_yield Engine::Wait::Until([this, &moving] { return moving.IsDestroyed || _isLevelFailed; });
}

void Level270::MoveBoxToTarget(BoxObject& moving, const BoxObject& target, float speed) {
    PlayHaptic(HapticPresetType::Warning);
    Engine::Transform* from = TransformOf(moving);
    const Engine::Transform* to = TransformOf(target);
    if (from == nullptr || to == nullptr) {
        return;
    }
    const float targetX = to->Position().x;
    // Time worked out from distance keeps the speed steady: from 1.2 to -1.2 at speed 1 gives 2.4
    // seconds. The tween aims at the partner's centre, but Update has it stopped once less than
    // 0.4 is left, after about 2.0 seconds.
    const float seconds = std::abs(targetX - from->Position().x) / speed;
    Engine::TransformTweens::MoveX(*from, targetX, seconds).SetEase(Engine::Ease::Linear);
}

void Level270::Update() {
    if (_isLevelCompleted || _isLevelFailed || _currentlyMovingBox == nullptr ||
        _currentTargetBox == nullptr || _currentlyMovingBox->IsDestroyed || _currentTargetBox->IsDestroyed) {
        return;
    }
    const Engine::Transform* moving = TransformOf(*_currentlyMovingBox);
    const Engine::Transform* target = TransformOf(*_currentTargetBox);
    if (moving != nullptr && target != nullptr &&
        std::abs(moving->Position().x - target->Position().x) < PAIR_REACH) {
        DestroyBoxPair();
    }
}

// Needs both current pointers set, which Update checks first. Marking the boxes destroyed ends the
// wait in SlideAndWait and keeps Update from bursting the same pair again on the next frame.
void Level270::DestroyBoxPair() {
    if (Engine::Transform* moving = TransformOf(*_currentlyMovingBox)) {
        Engine::Tweens::Kill(*moving);
    }
    for (BoxObject* box : {_currentlyMovingBox, _currentTargetBox}) {
        box->IsDestroyed = true;
        if (Engine::SpriteRenderer* renderer = box->Renderer.Get()) {
            SetAlpha(*renderer, 0.0f);
        }
        if (Tools::TraceMaker* trace = box->TraceMaker.Get()) {
            trace->Deactivate();
        }
        if (Engine::ParticleSystem* burst = box->ExplodeParticleSystem.Get()) {
            burst->Play();
        }
    }
}

// Readings that come while the ball is in the air are dropped, not saved for the landing. The
// threshold is in sound pressure, so the reading is converted first: -20 dBFS gives 100 and jumps,
// -20.5 gives 99.5 and doesn't.
void Level270::OnMicLevelRead(float decibels) {
    if (!_isLevelCompleted && !_isLevelFailed && _isBallGrounded &&
        MicLevelReader::SoundPressureOf(decibels) >= _jumpTriggerDecibel) {
        JumpBall();
    }
}

void Level270::JumpBall() {
    Engine::SpriteRenderer* ball = _ballRenderer.Get();
    if (ball == nullptr) {
        return;
    }
    PlayHaptic(HapticPresetType::SoftImpact);
    // Cleared before the jump starts, so a sound that lasts over several readings can't start a
    // second jump in mid-air.
    _isBallGrounded = false;
    Engine::Transform& transform = ball->GetTransform();
    // Landing height comes from the start position, not the current one, so repeated jumps can't
    // drift up or down.
    const glm::vec3 landing{transform.Position().x, _ballStartPosition.y, transform.Position().z};
    Engine::TransformTweens::Jump(transform, landing, _jumpHeight, 1, _jumpDuration)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            if (AnimationTrigger* outline = _outlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            _isBallGrounded = true;
            PlayHaptic(HapticPresetType::LightImpact);
        });
}

void Level270::OnBallHit(Engine::Collider2D& other) {
    // Contacts after the first hit are ignored, so one crash schedules one reset.
    if (_isLevelFailed || _isLevelCompleted || !other.GetSceneObject().CompareTag(BOX_TAG)) {
        return;
    }
    FailLevel();
    for (const BoxObject* box : {&_leftCloseBox, &_rightCloseBox, &_leftFarBox, &_rightFarBox}) {
        // A box without a renderer yields null, which can't equal the address of a real transform.
        if (TransformOf(*box) == &other.GetTransform()) {
            if (AnimationTrigger* outline = box->OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
            break;
        }
    }
}

void Level270::FailLevel() {
    _isLevelFailed = true;
    if (_currentlyMovingBox != nullptr) {
        if (Engine::Transform* moving = TransformOf(*_currentlyMovingBox)) {
            Engine::Tweens::Kill(*moving);
        }
    }
    if (Engine::SpriteRenderer* ball = _ballRenderer.Get()) {
        // A jump under way stops where it is.
        Engine::Tweens::Kill(ball->GetTransform());
        SetAlpha(*ball, 0.0f);
    }
    if (_sequenceCoroutine) {
        StopCoroutine(_sequenceCoroutine);
        _sequenceCoroutine = {};
    }
    if (Engine::ParticleSystem* burst = _ballExplodeParticle.Get()) {
        burst->Play();
    }
    ExtensionMethods::WaitAndDo(*this, RESET_AFTER_SECONDS, [this] { ResetLevel(); });
}

void Level270::ResetLevel() {
    // Set here because FailLevel may have stopped a jump before its completion could do it.
    _isBallGrounded = true;
    _currentlyMovingBox = nullptr;
    _currentTargetBox = nullptr;
    if (Engine::SpriteRenderer* ball = _ballRenderer.Get()) {
        ball->GetTransform().SetPosition(_ballStartPosition);
        Engine::Color hidden = _ballStartColor;
        hidden.a = 0.0f;
        ball->SetColor(hidden);
        Engine::RendererTweens::Fade(*ball, 1.0f, FADE_IN_SECONDS).OnComplete([this] {
            // After the 1.5 second delay and the 0.3 second fade, jumps and hits count again 1.8
            // seconds after the crash, and the first box moves 2 seconds later.
            _isLevelFailed = false;
            _sequenceCoroutine = StartCoroutine(LevelSequenceRoutine());
        });
    }
    for (BoxObject* box : {&_rightCloseBox, &_leftCloseBox, &_leftFarBox, &_rightFarBox}) {
        // Without this the next SlideAndWait on the box would end its wait at once.
        box->IsDestroyed = false;
        Engine::SpriteRenderer* renderer = box->Renderer.Get();
        if (renderer == nullptr) {
            continue;
        }
        Engine::Transform& transform = renderer->GetTransform();
        // A tween still running would overwrite the position set next.
        Engine::Tweens::Kill(transform);
        transform.SetPosition(box->StartPosition);
        if (Tools::TraceMaker* trace = box->TraceMaker.Get()) {
            trace->Activate();
        }
        renderer->SetEnabled(true);
        Engine::RendererTweens::Fade(*renderer, 1.0f, FADE_IN_SECONDS);
    }
}

void Level270::CheckWinCondition() {
    if (_isLevelFailed) {
        return;
    }
    _isLevelCompleted = true;
    _micLevelRead.Reset();
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
