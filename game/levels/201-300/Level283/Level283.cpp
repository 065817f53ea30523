/*
 * Runs a level in which a ball is dragged onto a target and judged on release. Trigger events keep
 * _isInteracted up to date while the dragged body is dynamic, and the end of the drag reads that
 * flag to choose between a win and a fail. A fail is a chain of callbacks: the ball changes
 * colour, the outlines play, a wait follows, and the ball returns to the colour and position
 * stored in Start. The dragger stays off until that chain ends.
 */
#include "game/levels/201-300/Level283/Level283.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.5f;
constexpr float FAIL_COLOR_SECONDS = 0.2f;
constexpr float FAIL_WAIT_SECONDS = 1.0f;
constexpr float RETURN_SECONDS = 0.2f;

void PlayAll(const std::vector<Engine::Ref<AnimationTrigger>>& animations) {
    for (const Engine::Ref<AnimationTrigger>& animation : animations) {
        if (AnimationTrigger* trigger = animation.Get()) {
            trigger->TriggerAnimation();
        }
    }
}

}  // namespace

void Level283::Start() {
    if (const Engine::SpriteRenderer* ball = _ballSpriteRenderer.Get()) {
        // Stored before any drag can change them, since each failed drop returns the ball to these
        // values.
        _ballStartColor = ball->GetColor();
        _ballStartPos = ball->GetTransform().Position();
    }
    if (Tools::TriggerEmitter* emitter = _triggerEmitter.Get()) {
        Listen(emitter->onTriggerEnter2D, &Level283::OnTriggerEnter);
        Listen(emitter->onTriggerExit2D, &Level283::OnTriggerExit);
    }
    if (Tools::DraggerWithPhysics* dragger = _dragger.Get()) {
        Listen(dragger->onDragStarted, &Level283::OnDragStartedHandler);
        Listen(dragger->onDragEnded, &Level283::OnDragEndedHandler);
    }
}

void Level283::OnTriggerEnter(Engine::Collider2D& other) {
    // Other colliders are ignored here and on exit, so brushing past them neither sets nor clears
    // the flag.
    if (other.GetSceneObject().CompareTag(TARGET_TAG)) {
        _isInteracted = true;
    }
}

void Level283::OnTriggerExit(Engine::Collider2D& other) {
    if (other.GetSceneObject().CompareTag(TARGET_TAG)) {
        _isInteracted = false;
    }
}

void Level283::OnDragStartedHandler() {
    if (Engine::Rigidbody2D* body = _rigidbody.Get()) {
        // The body is dynamic just for the length of a drag; ResetRigidbody makes it kinematic
        // again on release.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
}

void Level283::OnDragEndedHandler() {
    // Read before the body turns kinematic: the type change ends its contacts, and the exit it
    // raises would clear the flag of the very release being judged.
    const bool onTarget = _isInteracted;
    ResetRigidbody();
    if (onTarget) {
        LevelCompleted();
    } else {
        ExecuteFailSequence();
    }
}

void Level283::ResetRigidbody() {
    if (Engine::Rigidbody2D* body = _rigidbody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // Clears the speed and spin left from the drag, so they do not carry the body on after
        // release.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
}

void Level283::LevelCompleted() {
    if (Tools::DraggerWithPhysics* dragger = _dragger.Get()) {
        // Nothing after a win turns the dragger back on, so the ball cannot be picked up again
        // while the win plays out.
        dragger->isActive = false;
    }
    PlayAll(_boxesAnimation);
    if (AnimationTrigger* outline = _ballOutline.Get()) {
        outline->TriggerAnimation();
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

void Level283::ExecuteFailSequence() {
    Kit::PlaySoundOnce(_wrongDropSFX);
    PlayHaptic(HapticPresetType::Failure);
    if (Tools::DraggerWithPhysics* dragger = _dragger.Get()) {
        // Keeps the player from grabbing the ball while tweens own its colour and position. With
        // the times above it is off for about 1.4 s: 0.2 to colour, 1.0 to wait and 0.2 to return.
        dragger->isActive = false;
    }
    Engine::SpriteRenderer* ball = _ballSpriteRenderer.Get();
    if (ball == nullptr) {
        return;
    }
    Engine::RendererTweens::ToColor(*ball, _failBallColor, FAIL_COLOR_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            PlayAll(_failOutlines);
            // The wait starts once the colour change has ended, so the failed state stays visible
            // for its full length before the ball goes back.
            ExtensionMethods::WaitAndDo(*this, FAIL_WAIT_SECONDS, [this] { ResetBallPositionAndColor(); });
        });
}

void Level283::ResetBallPositionAndColor() {
    Engine::SpriteRenderer* ball = _ballSpriteRenderer.Get();
    if (ball == nullptr) {
        return;
    }
    Engine::TransformTweens::Move(ball->GetTransform(), _ballStartPos, RETURN_SECONDS)
        .SetEase(Engine::Ease::Linear);
    // Runs beside the move and for the same time, so its end also marks the ball's arrival. If the
    // two durations differed, the dragger could come back while the ball was still moving.
    Engine::RendererTweens::ToColor(*ball, _ballStartColor, RETURN_SECONDS)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([this] {
            if (Tools::DraggerWithPhysics* dragger = _dragger.Get()) {
                dragger->isActive = true;
            }
        });
}

}  // namespace Plumwick::Levels
