/*
 * Remembers a ball's starting place and plays what can happen to it: a pulse of its outline, being
 * drawn into the collector, and the return to its start. Start must have run before ResetBall,
 * which relies on the values it stored.
 */
#include "game/levels/101-200/Level167/Level167_Ball.h"

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Plumwick::Levels {

void Level167_Ball::Start() {
    Engine::Transform& transform = GetTransform();
    _initialPosition = transform.Position();
    _initialScale = transform.LocalScale();
    _initialParent = transform.Parent();
}

void Level167_Ball::NonCollect() {
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
}

void Level167_Ball::Collect(Engine::Transform& collector, std::function<void()> onCollectComplete) {
    // Switched off first, so the ball can't set off the trigger again while it travels with the
    // collector.
    if (Engine::Collider2D* collider = _collider2D.Get()) {
        collider->SetEnabled(false);
    }
    NonCollect();
    Engine::Transform& transform = GetTransform();
    transform.SetParent(&collector, true);
    Engine::TransformTweens::LocalMove(transform, glm::vec3(0.0f), COLLECT_SECONDS)
        .SetEase(Engine::Ease::InQuad);
    // The tween may outlive the ball, so the callback holds a Ref and checks it; onCollectComplete
    // is called either way.
    const Engine::Ref<Level167_Ball> self(this);
    Engine::TransformTweens::Scale(transform, glm::vec3(0.0f), COLLECT_SECONDS)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([self, onCollectComplete = std::move(onCollectComplete)] {
            if (Level167_Ball* ball = self.Get()) {
                ball->GetSceneObject().SetActive(false);
            }
            if (onCollectComplete) {
                onCollectComplete();
            }
        });
}

void Level167_Ball::ResetBall() {
    Engine::Transform& transform = GetTransform();
    // Stops a collect still under way, which would otherwise go on shrinking and moving the ball
    // during the reset.
    Engine::Tweens::Kill(transform);
    transform.SetParent(_initialParent.Get(), true);
    if (Engine::Collider2D* collider = _collider2D.Get()) {
        collider->SetEnabled(true);
    }
    GetSceneObject().SetActive(true);
    transform.SetPosition(_initialPosition);
    Engine::TransformTweens::Scale(transform, _initialScale, RESET_SCALE_SECONDS);
}

}  // namespace Plumwick::Levels
