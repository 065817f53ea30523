/*
 * Runs a level in which swipes hop a ball through crosses while the player drags the boxes it
 * lands on. Start wires the box, cross, boundary, drag and swipe events to the handlers below and
 * records where the ball and boxes begin. Hitting the last cross only arms a win check; Update
 * wins once the ball is dynamic and has come to rest. Touching a boundary starts a delayed reset,
 * which sends the boxes home, brings back the crosses and then respawns the ball. A handful of
 * flags tie these paths together, so a change to one handler has to keep them consistent for the
 * others.
 */
#include "game/levels/101-200/Level161/Level161.h"

#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Rigidbody2DTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/gesture/Swiper.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float BOX_RETURN_SECONDS = 0.5f;
constexpr float CROSS_FADE_SECONDS = 0.5f;
// Slightly longer than BOX_RETURN_SECONDS, so the boxes have had time to get home before the ball
// drops again.
constexpr float RESPAWN_SECONDS = 0.51f;
constexpr float BALL_FADE_SECONDS = 1.0f;
constexpr float BALL_ANIMATION_SECONDS = 1.0f;
constexpr float REST_SPEED = 0.01f;
// Only a ball that has settled on a top is slowed, not one bouncing off it.
constexpr float SETTLED_VERTICAL_SPEED = 1.0f;

bool IsBall(const Engine::Collider2D& other) {
    return other.GetSceneObject().CompareTag(Level161::TAG_BALL);
}

// The trigger is a sensor placed as a child of its box, so the box is its parent. A sensor without
// a parent gives null, which DraggerOf and BodyOf pass on, so callers test for null.
Engine::SceneObject* BoxOf(const Tools::TriggerEmitter& trigger) {
    Engine::Transform* parent = trigger.GetTransform().Parent();
    return parent != nullptr ? &parent->GetSceneObject() : nullptr;
}

Tools::DraggerWithPhysics* DraggerOf(const Tools::TriggerEmitter& trigger) {
    Engine::SceneObject* box = BoxOf(trigger);
    return box != nullptr ? box->GetComponent<Tools::DraggerWithPhysics>() : nullptr;
}

Engine::Rigidbody2D* BodyOf(const Tools::TriggerEmitter& trigger) {
    Engine::SceneObject* box = BoxOf(trigger);
    return box != nullptr ? box->GetComponent<Engine::Rigidbody2D>() : nullptr;
}

// The speeds are cleared as well because a kinematic body ignores forces but still moves with the
// velocity it has; a box let go in mid-drag would drift on.
void StopAsKinematic(Engine::Rigidbody2D& body) {
    body.SetBodyType(Engine::RigidbodyType2D::Kinematic);
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
}

// Alpha is forced to 0 first so the fade starts from invisible whatever the sprite showed before;
// the other colour channels are kept.
void FadeIn(Engine::SpriteRenderer& sprite, float seconds) {
    Engine::Color color = sprite.GetColor();
    color.a = 0.0f;
    sprite.SetColor(color);
    Engine::RendererTweens::Fade(sprite, 1.0f, seconds);
}

}  // namespace

void Level161::Start() {
    if (Tools::Swiper* swiper = ballSwiper.Get()) {
        _ballAnimationTrigger = swiper->GetSceneObject().GetComponentInChildren<AnimationTrigger>();
    }
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        // This is also the respawn point. The scene places the ball 0.25 above its resting height,
        // so each respawn repeats the short drop.
        _ballStartPosition = ball->GetTransform().Position();
    }

    _boxTransforms.clear();
    _boxInitialPositions.clear();
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : groundTriggers) {
        Tools::TriggerEmitter* trigger = ref.Get();
        if (trigger == nullptr) {
            continue;
        }
        // Enter and exit capture the trigger because they switch the dragger of that one box; the
        // stay handler works on the ball alone and needs no trigger.
        trigger->onTriggerEnter2D.Subscribe(
            [this, trigger](Engine::Collider2D& other) { OnGroundTriggerEnter(*trigger, other); });
        trigger->onTriggerExit2D.Subscribe(
            [this, trigger](Engine::Collider2D& other) { OnGroundTriggerExit(*trigger, other); });
        trigger->onTriggerStay2D.Subscribe(*this, &Level161::OnGroundTriggerStay);
        if (Engine::SceneObject* box = BoxOf(*trigger)) {
            _boxTransforms.emplace_back(&box->GetTransform());
            _boxInitialPositions.push_back(box->GetTransform().Position());
        }
        if (Engine::Rigidbody2D* body = BodyOf(*trigger)) {
            // Boxes rest as kinematic bodies so that neither gravity nor a landing ball moves
            // them; they are dynamic just while dragged.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        if (Tools::DraggerWithPhysics* dragger = DraggerOf(*trigger)) {
            Engine::Ref<Engine::Rigidbody2D> boxBody = BodyOf(*trigger);
            dragger->onDragStarted.Subscribe([this, boxBody] {
                // Holding a box freezes the ball where it is, which gives the player time to move
                // the next box under it. Letting go reverses both changes.
                SetBallBodyType(false);
                if (Engine::Rigidbody2D* body = boxBody.Get()) {
                    body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
                }
            });
            dragger->onDragEnded.Subscribe([this, boxBody] {
                SetBallBodyType(true);
                if (Engine::Rigidbody2D* body = boxBody.Get()) {
                    StopAsKinematic(*body);
                }
            });
        }
    }

    _activeCrossesCount = static_cast<int>(crossTriggers.size());
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : crossTriggers) {
        if (Tools::TriggerEmitter* cross = ref.Get()) {
            cross->onTriggerEnter2D.Subscribe(
                [this, cross](Engine::Collider2D& other) { OnCrossTriggerEnter(*cross, other); });
        }
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : boundaryTriggers) {
        if (Tools::TriggerEmitter* boundary = ref.Get()) {
            boundary->onTriggerEnter2D.Subscribe(*this, &Level161::OnBoundaryTriggerEnter);
        }
    }
    if (Tools::Swiper* swiper = ballSwiper.Get()) {
        // The order of the swipe options sets the direction: the first hops towards positive x and
        // the second towards negative x. The size checks let a swiper with fewer options work
        // without reading past the end.
        if (swiper->swipeOptions.size() >= 1) {
            swiper->swipeOptions[0].onSwiped.Subscribe([this] { HopBall(1.0f); });
        }
        if (swiper->swipeOptions.size() >= 2) {
            swiper->swipeOptions[1].onSwiped.Subscribe([this] { HopBall(-1.0f); });
        }
    }
}

void Level161::SetBallBodyType(bool dynamic) {
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        ball->SetBodyType(dynamic ? Engine::RigidbodyType2D::Dynamic : Engine::RigidbodyType2D::Static);
    }
}

void Level161::Update() {
    const Engine::Rigidbody2D* ball = ballRigidbody.Get();
    // The body type matters here: a ball frozen by a drag is not moving either, and must not pass
    // for one that has come to rest.
    if (!_checkWin || ball == nullptr || ball->BodyType() != Engine::RigidbodyType2D::Dynamic) {
        return;
    }
    if (glm::length(ball->Velocity()) < REST_SPEED) {
        // Cleared before winning so that later frames, with the ball still at rest, don't win
        // again.
        _checkWin = false;
        Win(0.5f, 2.0f);
    }
}

void Level161::HopBall(float direction) {
    // From the first swipe on, landings make a sound and play the ball animation. Until then the
    // opening drop onto the box stays quiet.
    _isFirstHop = false;
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        // The impulse adds to the velocity the ball already has. With the scene's (1.3, 5) and a
        // unit mass, a ball at rest leaves at 1.3 sideways and 5 upwards.
        ball->AddForce({hopForceX * direction, hopForceY}, Engine::ForceMode2D::Impulse);
    }
    Kit::PlaySoundOnce(boostOnSfx);
    PlayHaptic(HapticPresetType::LightImpact);
}

void Level161::OnGroundTriggerEnter(Tools::TriggerEmitter& trigger, Engine::Collider2D& other) {
    if (!IsBall(other)) {
        return;
    }
    if (!_isFirstHop) {
        Kit::PlaySoundOnce(thudPlaceSetSfx);
    }
    if (Tools::DraggerWithPhysics* dragger = DraggerOf(trigger)) {
        // A box can't be dragged while the ball is on it; OnGroundTriggerExit gives the drag back.
        // This applies to the silent first landing too.
        dragger->SetActive(false);
    }
    PlayBallAnimation();
}

void Level161::OnGroundTriggerExit(Tools::TriggerEmitter& trigger, Engine::Collider2D& other) {
    if (!IsBall(other)) {
        return;
    }
    if (Tools::DraggerWithPhysics* dragger = DraggerOf(trigger)) {
        dragger->SetActive(true);
    }
}

void Level161::OnGroundTriggerStay(Engine::Collider2D& other) {
    Engine::Rigidbody2D* ball = ballRigidbody.Get();
    if (!IsBall(other) || ball == nullptr || ball->BodyType() != Engine::RigidbodyType2D::Dynamic) {
        return;
    }
    const glm::vec2 velocity = ball->Velocity();
    if (std::abs(velocity.y) <= SETTLED_VERTICAL_SPEED) {
        // The factor applies once per stay callback, not per second. At 0.85 a sideways speed of
        // 1.3 falls to about 1.1 after one call, 0.26 after ten and below REST_SPEED after about
        // thirty, which is what lets Update see the ball at rest. The vertical speed is left to
        // the physics.
        ball->SetVelocity({velocity.x * groundFriction, velocity.y});
    }
}

void Level161::PlayBallAnimation() {
    // A landing soon after a cross hit would restart the animation, so further calls are ignored
    // until the timer below clears the flag.
    if (_isBallAnimationPlaying || _isFirstHop) {
        return;
    }
    _isBallAnimationPlaying = true;
    if (AnimationTrigger* animation = _ballAnimationTrigger.Get()) {
        animation->TriggerAnimation();
    }
    ExtensionMethods::WaitAndDo(*this, BALL_ANIMATION_SECONDS, [this] { _isBallAnimationPlaying = false; });
}

void Level161::OnCrossTriggerEnter(Tools::TriggerEmitter& trigger, Engine::Collider2D& other) {
    if (!IsBall(other)) {
        return;
    }
    Kit::PlaySoundOnce(ballHitCollisionSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    _activeCrossesCount -= 1;
    // Switching the cross off keeps it from being counted twice, and its inactive state later
    // tells ResetLevel which crosses to bring back.
    trigger.GetSceneObject().SetActive(false);
    PlayBallAnimation();
    // With the scene's three crosses the count goes 2, 1, 0, and just the last hit goes on to
    // light up the boxes.
    if (_activeCrossesCount != 0) {
        return;
    }
    for (const Engine::Ref<Tools::TriggerEmitter>& ref : groundTriggers) {
        const Tools::TriggerEmitter* ground = ref.Get();
        Engine::SceneObject* box = ground != nullptr ? BoxOf(*ground) : nullptr;
        if (AnimationTrigger* animation =
                box != nullptr ? box->GetComponentInChildren<AnimationTrigger>() : nullptr) {
            animation->TriggerAnimation();
        }
    }
    // The ball is still in flight at this point, so the win waits for Update. Leaving through a
    // boundary first leads to ResetLevel, which withdraws it.
    _checkWin = true;
}

void Level161::OnBoundaryTriggerEnter(Engine::Collider2D& other) {
    if (!IsBall(other) || _isResetting) {
        return;
    }
    // Stays set through the delay and the respawn, so touching a second boundary on the way out
    // doesn't queue another reset.
    _isResetting = true;
    ExtensionMethods::WaitAndDo(*this, resetDelay, [this] { ResetLevel(); });
}

void Level161::ResetLevel() {
    _checkWin = false;
    // Makes the drop after the respawn as quiet as the opening one.
    _isFirstHop = true;
    Engine::Rigidbody2D* ball = ballRigidbody.Get();
    Tools::TraceMaker* trace =
        ball != nullptr ? ball->GetSceneObject().GetComponent<Tools::TraceMaker>() : nullptr;
    if (trace != nullptr) {
        // The trail stays off until the respawn callback switches it on again.
        trace->SetEnabled(false);
    }

    for (size_t i = 0; i < groundTriggers.size(); ++i) {
        const Tools::TriggerEmitter* ground = groundTriggers[i].Get();
        if (ground == nullptr) {
            continue;
        }
        if (Tools::DraggerWithPhysics* dragger = DraggerOf(*ground)) {
            // A drag still in progress would pull the box against the tween that takes it home, so
            // it is ended first.
            dragger->ForceDragStop();
        }
        Engine::Rigidbody2D* body = BodyOf(*ground);
        if (body != nullptr) {
            StopAsKinematic(*body);
        }
        if (i >= _boxTransforms.size() || i >= _boxInitialPositions.size()) {
            continue;
        }
        const glm::vec3 home = _boxInitialPositions[i];
        if (body != nullptr) {
            // A box with a body is moved through that body and in step with the physics; the
            // transform tween below is for a box without one. The target holds x and y only, as
            // the body is two-dimensional.
            Engine::Rigidbody2DTweens::Move(*body, {home.x, home.y}, BOX_RETURN_SECONDS)
                .SetEase(Engine::Ease::OutCubic)
                .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
        } else if (Engine::Transform* box = _boxTransforms[i].Get()) {
            Engine::TransformTweens::Move(*box, home, BOX_RETURN_SECONDS).SetEase(Engine::Ease::OutCubic);
        }
    }

    for (const Engine::Ref<Tools::TriggerEmitter>& ref : crossTriggers) {
        Tools::TriggerEmitter* cross = ref.Get();
        // Crosses that were not hit are still active and are skipped, so they don't blink out and
        // fade in again.
        if (cross == nullptr || cross->GetSceneObject().ActiveSelf()) {
            continue;
        }
        cross->GetSceneObject().SetActive(true);
        if (Engine::SpriteRenderer* sprite = cross->GetSceneObject().GetComponent<Engine::SpriteRenderer>()) {
            FadeIn(*sprite, CROSS_FADE_SECONDS);
        }
    }
    _activeCrossesCount = static_cast<int>(crossTriggers.size());

    ExtensionMethods::WaitAndDo(*this, RESPAWN_SECONDS, [this] {
        Engine::Rigidbody2D* ball = ballRigidbody.Get();
        if (ball == nullptr) {
            // The flag is released on this path too, or OnBoundaryTriggerEnter would go on
            // ignoring contacts.
            _isResetting = false;
            return;
        }
        Engine::SceneObject& object = ball->GetSceneObject();
        if (Tools::TraceMaker* trace = object.GetComponent<Tools::TraceMaker>()) {
            trace->SetEnabled(true);
        }
        // Tweens left running on the transform or the body could overwrite the position set next.
        Engine::Tweens::Kill(object.GetTransform());
        Engine::Tweens::Kill(*ball);
        // The transform takes the full position including z, and the body takes the same x and y
        // so that the two agree.
        object.GetTransform().SetPosition(_ballStartPosition);
        ball->SetPosition({_ballStartPosition.x, _ballStartPosition.y});
        ball->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // Without this the ball would carry the speed of its fall into the new try.
        ball->SetVelocity({0.0f, 0.0f});
        ball->SetAngularVelocity(0.0f);
        if (Engine::SpriteRenderer* sprite = object.GetComponent<Engine::SpriteRenderer>()) {
            // Any older fade is ended first so that two tweens don't drive the same alpha. The
            // ball can already be swiped while it fades in.
            Engine::Tweens::Kill(*sprite);
            FadeIn(*sprite, BALL_FADE_SECONDS);
        }
        _isResetting = false;
    });
}

}  // namespace Plumwick::Levels
