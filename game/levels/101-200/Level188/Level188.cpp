/*
 * Runs a puzzle in which four draggable balls have to be stacked by height. Start records where
 * each ball begins and routes drag releases to handlers, with a separate one for ball 3. A release
 * first passes TakeRelease, then either leads to CheckWin or, if ball 3 was let go away from its
 * start, to a shake and glide that put the balls back. The flags _won and _resetting shut out
 * releases and checks while the level is ending or the balls are returning.
 */
#include "game/levels/101-200/Level188/Level188.h"

#include <string>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/gesture/GestureMath.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

// A ball without a body counts as height 0, so the check still runs on four numbers.
float HeightOf(const Level188::BallItem& ball) {
    const Engine::SceneObject* body = ball.BallBody.Get();
    return body != nullptr ? body->GetTransform().Position().y : 0.0f;
}

}  // namespace

// The gaps are tested upwards in the order 1, 4, 3, 2, and a gap of exactly GAP passes. Heights y1
// = 0, y4 = 1, y3 = 2, y2 = 3 hold; with y4 = 0.999 the first gap is short and the stack fails.
bool Level188::IsStacked(float y1, float y2, float y3, float y4) {
    return y4 - y1 >= GAP && y3 - y4 >= GAP && y2 - y3 >= GAP;
}

// Numbers are 1-based. The loops here dereference the result unchecked, so they must stay within 1
// to 4.
Level188::BallItem* Level188::Ball(int index) {
    switch (index) {
        case 1:
            return &_ball1;
        case 2:
            return &_ball2;
        case 3:
            return &_ball3;
        case 4:
            return &_ball4;
        default:
            return nullptr;
    }
}

void Level188::Start() {
    for (int i = 1; i <= 4; ++i) {
        BallItem& ball = *Ball(i);
        if (Engine::SceneObject* body = ball.BallBody.Get()) {
            ball.StartPos = body->GetTransform().Position();
            ball.Anim = body->GetComponentInChildren<AnimationTrigger>(true);
        }
    }
    for (int i = 1; i <= 4; ++i) {
        BallItem& ball = *Ball(i);
        Tools::Dragger* dragger = ball.Dragger.Get();
        if (dragger == nullptr) {
            continue;
        }
        dragger->onDragEnded.RemoveAllListeners();
        if (i == 3) {
            // The captured reference points at a member of this level, so the handler must not be
            // called after the level is gone.
            dragger->onDragEnded.Subscribe([this, &ball] { OnDragEndedBall3(ball); });
        } else {
            dragger->onDragEnded.Subscribe([this, &ball] { OnDragEndedNormal(ball); });
        }
    }
    // Balls that already stand in a stack win at once; otherwise this just logs the first gaps.
    CheckWin();
}

bool Level188::TakeRelease(BallItem& ball) {
    if (_won || _resetting) {
        return false;
    }
    if (AnimationTrigger* animation = ball.Anim.Get()) {
        animation->TriggerAnimation();
    }
    return true;
}

void Level188::OnDragEndedNormal(BallItem& ball) {
    if (TakeRelease(ball)) {
        CheckWin();
    }
}

void Level188::OnDragEndedBall3(BallItem& ball) {
    if (!TakeRelease(ball)) {
        return;
    }
    const Engine::SceneObject* body = ball.BallBody.Get();
    // What counts is the distance at release, not the path of the drag. With the default threshold
    // of 0.05, letting go 0.07 away resets the balls, while 0.03 away goes on to the normal check.
    if (body != nullptr &&
        glm::distance(body->GetTransform().Position(), ball.StartPos) >= _ball3MoveThreshold) {
        StartReset();
        return;
    }
    CheckWin();
}

void Level188::CheckWin() {
    if (_won || _resetting) {
        return;
    }
    const float y1 = HeightOf(_ball1);
    const float y2 = HeightOf(_ball2);
    const float y3 = HeightOf(_ball3);
    const float y4 = HeightOf(_ball4);
    using Tools::Gesture::FloatText;
    Engine::Log::Info("g1:" + FloatText(y4 - y1) + ", g2:" + FloatText(y3 - y4) +
                      ", g3:" + FloatText(y2 - y3));
    if (!IsStacked(y1, y2, y3, y4)) {
        return;
    }
    _won = true;
    SetDragEnabled(false);
    PlayAllAnims();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// Shakes the balls together, then glides them together back to StartPos. With the default
// durations that takes 0.35 + 0.35 = 0.7 seconds, during which dragging is off.
void Level188::StartReset() {
    if (_resetting) {
        return;
    }
    _resetting = true;
    SetDragEnabled(false);
    if (_resetSeq.IsActive()) {
        _resetSeq.Kill();
    }
    _resetSeq = Engine::Tweens::CreateSequence();
    for (int i = 1; i <= 4; ++i) {
        JoinShake(*Ball(i));
    }
    bool first = true;
    for (int i = 1; i <= 4; ++i) {
        BallItem& ball = *Ball(i);
        Engine::SceneObject* body = ball.BallBody.Get();
        if (body == nullptr) {
            continue;
        }
        const Engine::Tween glide =
            Engine::TransformTweens::Move(body->GetTransform(), ball.StartPos, _resetMoveDuration)
                .SetEase(_resetMoveEase);
        // The first glide is appended so that it waits for the shakes; the others join it and run
        // alongside. The flag turns false only once a ball with a body is found, so a missing ball
        // 1 does not break the order.
        _resetSeq = first ? _resetSeq.Append(glide) : _resetSeq.Join(glide);
        first = false;
    }
    _resetSeq.SetTarget(*this).OnComplete([this] {
        // Must be cleared before CheckWin, which returns early while a reset is running.
        _resetting = false;
        SetDragEnabled(true);
        CheckWin();
    });
}

void Level188::JoinShake(BallItem& ball) {
    Engine::SceneObject* body = ball.BallBody.Get();
    if (body == nullptr) {
        return;
    }
    Engine::Transform& transform = body->GetTransform();
    // Stops tweens still moving this ball, which would otherwise compete with the shake for its
    // position.
    Engine::Tweens::Kill(transform);
    _resetSeq = _resetSeq.Join(Engine::TransformTweens::ShakePosition(
        transform, _shakeDuration, _shakeStrength, _shakeVibrato, _shakeRandomness, false, true,
        Engine::ShakeRandomnessMode::Full));
}

void Level188::SetDragEnabled(bool enabled) {
    for (int i = 1; i <= 4; ++i) {
        if (Tools::Dragger* dragger = Ball(i)->Dragger.Get()) {
            dragger->isActive = enabled;
        }
    }
}

void Level188::PlayAllAnims() {
    for (int i = 1; i <= 4; ++i) {
        if (AnimationTrigger* animation = Ball(i)->Anim.Get()) {
            animation->TriggerAnimation();
        }
    }
}

}  // namespace Plumwick::Levels
