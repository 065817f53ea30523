/*
 * Runs circles that drift at a steady speed, turn round when tapped and change colour after a
 * timer. Start hooks up the taps and the screen bounds, and half a second later the circles are
 * launched and their timers started. When a circle leaves the bounds, its colour flag decides:
 * unchanged starts a reset of the whole level, changed adds to the exit count that leads to the
 * win. The timers run outside the level's own object, so OnDestroy has to stop them.
 */
#include "game/levels/001-100/Level14/Level14.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Tweens.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float INITIALIZE_DELAY = 0.5f;
constexpr float RESET_DURATION = 2.0f;
constexpr float FADE_OUT_DURATION = 0.2f;
// Directions no longer than this count as zero, which avoids dividing by a length of zero.
constexpr float MIN_DIRECTION_LENGTH = 0.00001f;

}  // namespace

// The start place is read from the toucher's transform before the circle moves, because
// ResetCircle puts the circle back there.
void Level14::MovingCircle::Initialize() {
    if (Tools::Toucher* toucher = circleToucher.Get()) {
        initialPosition = toucher->GetTransform().Position();
    }
    ApplyStartVelocity();
    StartColorChangeRoutine();
}

// Only the direction of initialVelocity matters; the speed comes from velocityMagnitude. For
// example (1.0, 0.10, 0) has length 1.005 and becomes (0.995, 0.0995) at magnitude 1. A zero
// direction leaves the circle standing still.
void Level14::MovingCircle::ApplyStartVelocity() {
    Engine::Rigidbody2D* body = circleRb.Get();
    if (body == nullptr) {
        return;
    }
    const float length = glm::length(initialVelocity);
    const glm::vec3 direction = length <= MIN_DIRECTION_LENGTH ? glm::vec3(0.0f) : initialVelocity / length;
    body->SetVelocity(glm::vec2(direction.x, direction.y) * velocityMagnitude);
}

Engine::Component* Level14::MovingCircle::RoutineHost() const {
    if (GameServices* services = GameServices::Instance()) {
        return services;
    }
    return _owner.Get();
}

void Level14::MovingCircle::StartColorChangeRoutine() {
    // Stopping the old timer first keeps at most one per circle; a leftover one could turn the
    // circle too early after a reset.
    StopColorChangeRoutine();
    Engine::Component* host = RoutineHost();
    if (host == nullptr) {
        return;
    }
    // The host is remembered so that the stop goes to the same component that started the routine.
    _routineHost = host;
    // The routine holds a plain pointer to this record, so movingCircles must not grow or shrink
    // while timers run.
    colorChangeRoutine = host->StartCoroutine(ColorChangeRoutine(_owner, this, colorChangeTime));
}

void Level14::MovingCircle::StopColorChangeRoutine() {
    if (Engine::Component* host = _routineHost.Get(); host != nullptr && colorChangeRoutine) {
        host->StopCoroutine(colorChangeRoutine);
    }
    colorChangeRoutine = {};
}

Engine::Routine Level14::MovingCircle::ColorChangeRoutine(Engine::Ref<Engine::Component> owner,
                                                          MovingCircle* circle, float seconds) {
    co_yield Engine::Wait::Seconds(seconds);
    // The record lives in the level: gone with it.
    if (owner.Get() == nullptr) {
        co_return;
    }
    if (Tools::AutoColorTween* tween = circle->circleColorTween.Get()) {
        tween->PlayColorTween(0.0f, true);
        // Set as soon as the tween has been started, so a circle may leave while its colour is
        // still blending. Without a tween the flag stays false and leaving counts as too early.
        circle->isColorChanged = true;
    }
}

// Brings back everything a round can change: place, velocity, opacity, colour, flag, taps and
// timer.
void Level14::MovingCircle::ResetCircle() {
    if (Tools::Toucher* toucher = circleToucher.Get()) {
        toucher->GetTransform().SetPosition(initialPosition);
    }
    if (Engine::Rigidbody2D* body = circleRb.Get()) {
        // The body gets the same place as the transform, so physics does not carry on from where
        // the circle left.
        body->SetPosition(glm::vec2(initialPosition.x, initialPosition.y));
    }
    ApplyStartVelocity();
    if (Engine::SpriteRenderer* sprite = circleSprite.Get()) {
        // Tweens on the sprite end first, or one still running could write over the restored
        // alpha.
        Engine::Tweens::Kill(*sprite);
        Engine::Color color = sprite->GetColor();
        color.a = 1.0f;
        sprite->SetColor(color);
    }
    if (Tools::AutoColorTween* tween = circleColorTween.Get()) {
        tween->SetToInitialColor();
    }
    isColorChanged = false;
    if (Tools::Toucher* toucher = circleToucher.Get()) {
        toucher->isActive = true;
    }
    StartColorChangeRoutine();
}

void Level14::MovingCircle::ChangeVelocityDirection() {
    if (Engine::Rigidbody2D* body = circleRb.Get()) {
        // Both components flip, so the circle goes back along its path at the same speed, and a
        // second tap restores the old direction.
        body->SetVelocity(-body->Velocity());
    }
}

void Level14::Start() {
    for (size_t i = 0; i < movingCircles.size(); ++i) {
        // The owner must be set before Initialize starts a timer, since the routine uses it to
        // tell whether the level still exists.
        movingCircles[i]._owner = Engine::Ref<Engine::Component>(this);
        if (Tools::Toucher* toucher = movingCircles[i].circleToucher.Get()) {
            Keep(toucher->onClick.Listen([this, i] { OnCircleClicked(i); }));
        }
    }
    // A tap during this delay has no lasting effect, because Initialize then sets the velocity
    // afresh.
    ExtensionMethods::WaitAndDo(*this, INITIALIZE_DELAY, [this] {
        for (MovingCircle& circle : movingCircles) {
            circle.Initialize();
        }
    });
    if (Tools::TriggerEmitter* bounds = sceneBoundsTE.Get()) {
        Keep(bounds->onTriggerExit2D.Listen([this](Engine::Collider2D& other) { OnSceneBoundsExit(other); }));
    }
}

void Level14::OnDestroy() {
    // The timers run on the service locator's object, which outlives the level.
    for (MovingCircle& circle : movingCircles) {
        circle.StopColorChangeRoutine();
    }
}

void Level14::OnCircleClicked(size_t index) {
    movingCircles[index].ChangeVelocityDirection();
    Engine::Audio::PlaySound(bounceSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
}

void Level14::OnSceneBoundsExit(Engine::Collider2D& other) {
    for (MovingCircle& circle : movingCircles) {
        // The collider's address tells which circle left; other colliders crossing the bounds
        // match no record and are ignored.
        if (circle.circleCollider2D.Get() != &other) {
            continue;
        }
        if (!circle.isColorChanged) {
            ResetLevel();
            return;
        }
        ++exitingCircleCount;
        CheckWin();
        return;
    }
}

void Level14::CheckWin() {
    // With three circles the third valid exit wins. An early exit sets the count back to 0, so all
    // three have to leave within one round.
    if (exitingCircleCount == static_cast<int>(movingCircles.size())) {
        Win(0.2f, 2.0f);
    }
}

// Shows the cross, switches taps off and fades the circles out at once, then restores everything
// after 2 s. The circles keep drifting unseen meanwhile. The guard makes further early exits in
// that time do nothing, so a second restore is never queued.
void Level14::ResetLevel() {
    if (isLevelReseting) {
        return;
    }
    isLevelReseting = true;
    if (Engine::SceneObject* cross = crossSign.Get()) {
        cross->SetActive(true);
    }
    for (const Engine::Ref<AnimationTrigger>& trigger : crossSignOuterAnimationTriggers) {
        if (AnimationTrigger* animation = trigger.Get()) {
            animation->TriggerAnimation();
        }
    }
    for (MovingCircle& circle : movingCircles) {
        if (Tools::Toucher* toucher = circle.circleToucher.Get()) {
            toucher->isActive = false;
        }
        if (Engine::SpriteRenderer* sprite = circle.circleSprite.Get()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, FADE_OUT_DURATION);
        }
    }
    ExtensionMethods::WaitAndDo(*this, RESET_DURATION, [this] {
        if (Engine::SceneObject* cross = crossSign.Get()) {
            cross->SetActive(false);
        }
        for (MovingCircle& circle : movingCircles) {
            circle.ResetCircle();
        }
        // Circles that had already left in the right colour are back on the screen too, so their
        // exits no longer count.
        exitingCircleCount = 0;
        isLevelReseting = false;
    });
    Engine::Audio::PlaySound(wrongSFX);
    PlayHaptic(HapticPresetType::Failure);
}

}  // namespace Plumwick::Levels
