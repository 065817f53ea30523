/*
 * Runs a level in which balls, moved by a gyro component, must enter the gates of their own colour
 * in a set order. Start subscribes to the gates; an entry goes through HandleGateTrigger to Judge,
 * whose verdict leads to ResolveCorrectBall, FailAll or nothing. Both outcomes finish in a delayed
 * callback, and _isResolving blocks new gate events until it has run. Progress is held in
 * _currentOrderIndex and _completedColors, which advance together and are cleared together by
 * FailReset.
 */
#include "game/levels/201-300/Level255/Level255.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/readers/GyroBasedMovement.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

void PlayAll(const std::vector<Engine::Ref<AnimationTrigger>>& effects) {
    for (const Engine::Ref<AnimationTrigger>& effect : effects) {
        if (AnimationTrigger* alive = effect.Get()) {
            alive->TriggerAnimation();
        }
    }
}

// Movement is disabled before the velocity is cleared, so the component does not set the ball
// going again.
void Freeze(Level255::BallData& ball) {
    if (GyroBasedMovement* movement = ball.movement.Get()) {
        movement->SetEnabled(false);
    }
    if (Engine::Rigidbody2D* body = ball.rb.Get()) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

void SetTraceEnabled(Level255::BallData& ball, bool enabled) {
    if (Tools::TraceMaker* trace = ball.ballTraceMaker.Get()) {
        trace->SetEnabled(enabled);
    }
}

// Walks up the parents until it meets root or runs out. The starting transform counts too, so root
// is treated as its own descendant.
bool IsDescendantOf(const Engine::Transform* transform, const Engine::Transform& root) {
    for (; transform != nullptr; transform = transform->Parent()) {
        if (transform == &root) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A completed colour is ignored before the order is looked at, so it cannot cause a failure.
// Otherwise the ball must be the next in order and the gate its own. With orderIndex 1, the colour
// order[1] is accepted at its own gate; at another gate it fails, as does any other uncompleted
// colour. An index outside the order also fails.
Level255::GateVerdict Level255::Judge(BallColor ball, BallColor gate, const std::vector<BallColor>& order,
                                      int orderIndex, const std::set<BallColor>& completed) {
    if (completed.contains(ball)) {
        return GateVerdict::Ignored;
    }
    const bool next = orderIndex >= 0 && orderIndex < static_cast<int>(order.size()) &&
                      order[static_cast<size_t>(orderIndex)] == ball;
    return next && ball == gate ? GateVerdict::Accepted : GateVerdict::Failed;
}

void Level255::Start() {
    for (BallData& ball : balls) {
        if (const Engine::Transform* transform = ball.ballTransform.Get()) {
            // Taken once at the start; FailReset sends the balls back here.
            ball.initialPosition = transform->Position();
        }
        if (Tools::TriggerEmitter* gate = ball.gateTrigger.Get()) {
            // The listener keeps a pointer into the balls vector, so the vector must not be
            // resized afterwards.
            BallData* owner = &ball;
            gate->onTriggerEnter2D.Subscribe([this, owner](Engine::Collider2D& other) {
                if (!_isResolving && !IsOver()) {
                    HandleGateTrigger(*owner, other);
                }
            });
        }
    }
}

// Accepts a collider on the ball's own transform or anywhere beneath its root. A ball whose root
// is gone is skipped, even if its transform would match.
Level255::BallData* Level255::GetBallFromCollider(const Engine::Collider2D& collider) {
    const Engine::Transform* transform = &collider.GetTransform();
    for (BallData& ball : balls) {
        const Engine::SceneObject* root = ball.ballRoot.Get();
        if (root == nullptr) {
            continue;
        }
        if (ball.ballTransform.Get() == transform || IsDescendantOf(transform, root->GetTransform())) {
            return &ball;
        }
    }
    return nullptr;
}

void Level255::HandleGateTrigger(BallData& gateOwner, Engine::Collider2D& collider) {
    BallData* ball = GetBallFromCollider(collider);
    // Other objects may touch a gate; they match no ball and have no effect.
    if (ball == nullptr) {
        return;
    }
    switch (Judge(ball->color, gateOwner.color, correctOrder, _currentOrderIndex, _completedColors)) {
        case GateVerdict::Ignored:
            return;
        case GateVerdict::Accepted:
            ResolveCorrectBall(*ball, gateOwner);
            return;
        case GateVerdict::Failed:
            FailAll(*ball);
            return;
    }
}

// Records the progress at once but leaves hiding the ball and testing for the win to the delayed
// callback. Until then, entries at the other gates are dropped.
void Level255::ResolveCorrectBall(BallData& ball, BallData& gateOwner) {
    _completedColors.insert(ball.color);
    _isResolving = true;
    ++_currentOrderIndex;
    PlayAll(ball.successEffects);
    SetTraceEnabled(ball, false);
    // Only the steering stops here. The velocity is left alone until Freeze runs after
    // correctDelay, so the ball can keep rolling into the gate.
    if (GyroBasedMovement* movement = ball.movement.Get()) {
        movement->SetEnabled(false);
    }
    if (!break_Scifi_Hit_SFX.empty()) {
        Kit::PlaySoundOnce(break_Scifi_Hit_SFX);
    }
    PlayHaptic(HapticPresetType::LightImpact);
    BallData* accepted = &ball;
    BallData* owner = &gateOwner;
    Engine::Tweens::DelayedCall(
        correctDelay,
        [this, accepted, owner] {
            Freeze(*accepted);
            if (Engine::SceneObject* root = accepted->ballRoot.Get()) {
                root->SetActive(false);
            }
            if (Tools::TriggerEmitter* gate = owner->gateTrigger.Get()) {
                gate->GetSceneObject().SetActive(false);
            }
            _isResolving = false;
            // The set holds each colour once, so correctOrder must not repeat one: two equal
            // entries would keep the sizes apart and the win would not come.
            if (_completedColors.size() == correctOrder.size()) {
                Win(WIN_COLOR_DELAY, WIN_DELAY);
            }
        },
        true)
        .SetTarget(*this);
}

// One wrong entry ends the whole attempt: the effects play for the ball that entered, but all
// balls are frozen until resetDelay has passed.
void Level255::FailAll(BallData& enteringBall) {
    if (_isResolving || IsOver()) {
        return;
    }
    _isResolving = true;
    PlayAll(enteringBall.failEffects);
    if (Engine::ParticleSystem* particles = enteringBall.failParticleEffect.Get()) {
        particles->Play();
    }
    SetTraceEnabled(enteringBall, false);
    for (BallData& ball : balls) {
        Freeze(ball);
    }
    Engine::Tweens::DelayedCall(
        resetDelay, [this] { FailReset(); }, true)
        .SetTarget(*this);
    if (!space_Explosion_Poof_SFX.empty()) {
        Kit::PlaySoundOnce(space_Explosion_Poof_SFX);
    }
    PlayHaptic(HapticPresetType::Failure);
}

// Wipes the progress of accepted balls as well. After two correct gates and a wrong third, the
// order starts again from index 0.
void Level255::FailReset() {
    _isResolving = false;
    _completedColors.clear();
    _currentOrderIndex = 0;
    for (BallData& ball : balls) {
        if (Engine::SceneObject* root = ball.ballRoot.Get()) {
            // Accepted balls and their gates were deactivated by ResolveCorrectBall, so both are
            // switched on again here and below.
            root->SetActive(true);
        }
        if (Engine::Transform* transform = ball.ballTransform.Get()) {
            transform->SetPosition(ball.initialPosition);
        }
        if (Tools::AutoColorTween* tween = ball.ballColorTween.Get()) {
            tween->PlayColorTweenBackward(false);
        }
        if (GyroBasedMovement* movement = ball.movement.Get()) {
            // Steering returns after the ball has been moved home, and since FailAll cleared its
            // velocity, it sets off from rest.
            movement->SetEnabled(true);
        }
        SetTraceEnabled(ball, true);
        if (Tools::TriggerEmitter* gate = ball.gateTrigger.Get()) {
            gate->GetSceneObject().SetActive(true);
        }
        if (Tools::AutoColorTween* tween = ball.gateColorTween.Get()) {
            tween->PlayColorTweenBackward(false);
        }
    }
}

}  // namespace Plumwick::Levels
