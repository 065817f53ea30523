/*
 * Runs a small pool game on physics callbacks. Start hands over to Initialize, which records the
 * starting state and subscribes to the ball, box and table-edge emitters; from then on collision
 * and trigger events drive the play. A cue hit launches a ball, a matching box captures it through
 * two chained tweens that lead to the win check, and the losing outcomes go to ExplodeAndFail,
 * which schedules ResetLevel. _isLevelFailed stays set during that wait so that further events
 * have no effect. The lambdas and the collider map point into the balls and boxes vectors, so
 * these must not be resized once Initialize has run.
 */
#include "game/levels/201-300/Level254/Level254.h"

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float MIN_SHOT_DISTANCE = 0.00001f;
constexpr float BOXED_ALPHA = 0.3f;
constexpr float FADE_DELAY = 0.2f;
constexpr float RESET_DELAY = 0.5f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;

void PlayRing(const Engine::Ref<AnimationTrigger>& ring) {
    if (AnimationTrigger* alive = ring.Get()) {
        alive->TriggerAnimation();
    }
}

void StopVelocity(Engine::Rigidbody2D* body) {
    if (body != nullptr) {
        body->SetVelocity({0.0f, 0.0f});
    }
}

}  // namespace

// Scales the unit vector from contact to centre by speed, so the distance between the two points
// does not affect the result. Contact (-0.6, -0.8), centre (0, 0) and speed 10 give away (0.6,
// 0.8), distance 1 and velocity (6, 8). At or below MIN_SHOT_DISTANCE there is no usable
// direction, and dividing by a zero length would give NaN.
glm::vec2 Level254::ShotVelocity(const glm::vec2& contact, const glm::vec2& centre, float speed) {
    const glm::vec2 away = centre - contact;
    const float distance = glm::length(away);
    return distance > MIN_SHOT_DISTANCE ? away / distance * speed : glm::vec2(0.0f);
}

// Undoes both ways a ball can leave play: capture, which turns the collider off, makes the body
// kinematic and fades the sprite, and explosion, which hides the sprite and starts the particles.
// The Initial fields must already be filled, because they are written back as they stand.
void Level254::Ball::Reset() {
    // The tweens go first: one still running would keep overwriting the position or colour
    // restored below.
    MoveTween.Kill();
    FadeTween.Kill();
    if (Engine::Transform* transform = Transform.Get()) {
        transform->SetPosition(InitialPosition);
        transform->SetRotation(InitialRotation);
    }
    if (Engine::Collider2D* collider = Collider.Get()) {
        collider->SetEnabled(true);
    }
    if (Engine::Rigidbody2D* body = Rigidbody.Get()) {
        // Clears what is left of the last shot, so the ball rests at its start instead of rolling
        // on.
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    if (Engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        sprite->SetEnabled(true);
        sprite->SetColor(InitialColor);
    }
    if (Engine::ParticleSystem* particles = ExplosionParticles.Get()) {
        particles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
    }
    IsInBox = false;
    IsMoving = false;
}

void Level254::Box::Reset() {
    ColorTween.Kill();
    if (Engine::SpriteRenderer* sprite = SpriteRenderer.Get()) {
        sprite->SetColor(InitialColor);
    }
}

void Level254::Start() {
    Initialize();
}

void Level254::Initialize() {
    _isLevelFailed = false;
    _ballsInBoxesCount = 0;
    if (Tools::Dragger* dragger = whiteBar.Dragger.Get()) {
        whiteBar.InitialPosition = dragger->GetTransform().Position();
        whiteBar.InitialRotation = dragger->GetTransform().Rotation();
    }
    _colliderToBallMap.clear();
    _colliderToBallMap.reserve(balls.size());
    for (Ball& ball : balls) {
        if (const Engine::Collider2D* collider = ball.Collider.Get()) {
            // Keyed by address, so a callback's collider leads straight to its ball. A ball
            // without a collider gets no entry, and BallOf cannot find it.
            _colliderToBallMap[collider] = &ball;
        }
        if (const Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
            ball.InitialColor = sprite->GetColor();
        }
        if (const Engine::Transform* transform = ball.Transform.Get()) {
            ball.InitialPosition = transform->Position();
            ball.InitialRotation = transform->Rotation();
        }
        // Must follow the reads above. Called earlier, Reset would write the default position,
        // rotation and colour over those set in the scene.
        ball.Reset();
        if (Tools::TriggerEmitter* emitter = ball.CollisionEmitter.Get()) {
            // Dropping the old listeners first keeps a repeated Initialize from handling one hit
            // twice.
            emitter->onCollisionEnter2D.RemoveAllListeners();
            Ball* struck = &ball;
            emitter->onCollisionEnter2D.Subscribe([this, struck](const Engine::Collision2D& collision) {
                OnBallCollision(*struck, collision);
            });
        }
    }
    for (Box& box : boxes) {
        if (const Engine::SpriteRenderer* sprite = box.SpriteRenderer.Get()) {
            box.InitialColor = sprite->GetColor();
        }
        if (Tools::TriggerEmitter* emitter = box.TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.RemoveAllListeners();
            Box* target = &box;
            emitter->onTriggerEnter2D.Subscribe(
                [this, target](Engine::Collider2D& collider) { OnBoxTriggerEnter(*target, collider); });
        }
    }
    if (Tools::TriggerEmitter* bounds = levelBoundsTrigger.Get()) {
        bounds->onTriggerExit2D.RemoveAllListeners();
        bounds->onTriggerExit2D.Subscribe(
            [this](Engine::Collider2D& collider) { OnBallExitLevelBounds(collider); });
    }
}

// Returns null for a collider that belongs to no ball, such as the cue's, which callers take as
// "not a ball".
Level254::Ball* Level254::BallOf(const Engine::Collider2D& collider) {
    const auto found = _colliderToBallMap.find(&collider);
    return found != _colliderToBallMap.end() ? found->second : nullptr;
}

// Sorts a hit by what the ball touched: the cue launches it, another ball blows it up, and other
// colliders are ignored.
void Level254::OnBallCollision(Ball& ball, const Engine::Collision2D& collision) {
    if (ball.IsInBox || _isLevelFailed) {
        return;
    }
    const Engine::Collider2D& other = collision.GetCollider();
    if (&other == whiteBar.Collider.Get()) {
        // IsMoving stays set until the ball is captured or reset, so a cue that touches the
        // rolling ball again neither redirects it nor repeats the sound.
        if (ball.IsMoving) {
            return;
        }
        Engine::Audio::StopAllOfSound(_hitSFX);
        Kit::PlaySoundOnce(_hitSFX);
        PlayHaptic(HapticPresetType::LightImpact);
        // GetContact(0) needs at least one contact point, hence the count check.
        if (Engine::Rigidbody2D* body = ball.Rigidbody.Get();
            body != nullptr && collision.ContactCount() > 0) {
            const glm::vec3 centre = ball.Transform->Position();
            body->SetVelocity(ShotVelocity(collision.GetContact(0).point, glm::vec2(centre), ballSpeed));
        }
        ball.IsMoving = true;
        PlayRing(ball.RingAnimation);
    } else if (BallOf(other) != nullptr) {
        // If both balls report the same hit, the one handled first explodes; the second report is
        // stopped by _isLevelFailed.
        ExplodeAndFail(ball);
    }
}

void Level254::OnBoxTriggerEnter(Box& box, Engine::Collider2D& collider) {
    Ball* ball = _isLevelFailed ? nullptr : BallOf(collider);
    if (ball == nullptr || ball->IsInBox) {
        return;
    }
    if (ball->Color == box.Color) {
        SnapBallToBox(*ball, box);
    } else {
        ExplodeAndFail(*ball);
    }
}

void Level254::OnBallExitLevelBounds(Engine::Collider2D& collider) {
    Ball* ball = BallOf(collider);
    // SnapBallToBox sets IsInBox before it disables the collider, so an exit reported for a
    // captured ball does not count as leaving the table.
    if (ball != nullptr && !ball->IsInBox) {
        ExplodeAndFail(*ball);
    }
}

void Level254::SnapBallToBox(Ball& ball, Box& box) {
    Kit::PlaySoundOnce(_holeSFX);
    PlayHaptic(HapticPresetType::SoftImpact);
    ball.IsInBox = true;
    ball.IsMoving = false;
    if (Engine::Collider2D* collider = ball.Collider.Get()) {
        // With its collider off, the captured ball can no longer be struck by the cue or bumped by
        // a later ball.
        collider->SetEnabled(false);
    }
    if (Engine::Rigidbody2D* body = ball.Rigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        // Kinematic, so that the tween alone moves the ball; Ball::Reset makes it dynamic again.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
        trace->Deactivate();
    }
    if (Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
        sprite->SetColor({1.0f, 1.0f, 1.0f, BOXED_ALPHA});
    }
    // Counted on entry, before the animation runs, so a failure during the slide or fade has to
    // take it back; ResetLevel does so by zeroing the count.
    ++_ballsInBoxesCount;
    Ball* boxed = &ball;
    Box* into = &box;
    ball.MoveTween = Engine::TransformTweens::Move(*ball.Transform, box.Transform->Position(), snapDuration)
                         .SetEase(Engine::Ease::Linear)
                         .OnComplete([this, boxed, into] {
                             PlayRing(into->RingAnimation);
                             if (Engine::SpriteRenderer* sprite = boxed->SpriteRenderer.Get()) {
                                 boxed->FadeTween =
                                     Engine::RendererTweens::Fade(*sprite, 0.0f, ballFadeDuration)
                                         .SetDelay(FADE_DELAY)
                                         .OnComplete([this] { CheckLevelComplete(); });
                             } else {
                                 // Without a sprite there is no fade to wait for, so the check
                                 // runs directly and the level can still be won.
                                 CheckLevelComplete();
                             }
                         });
}

void Level254::CheckLevelComplete() {
    // The failure test covers a ball that finishes its fade while another one has just exploded:
    // the pending reset then wins over the full count.
    if (_ballsInBoxesCount >= static_cast<int>(balls.size()) && !_isLevelFailed) {
        SuccessLevel();
    }
}

void Level254::SuccessLevel() {
    for (const Box& box : boxes) {
        PlayRing(box.RingAnimation);
    }
    if (Tools::Dragger* dragger = whiteBar.Dragger.Get()) {
        dragger->isActive = false;
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// The first failure wins; later calls return until ResetLevel clears the flag, so one mishap
// schedules one reset.
void Level254::ExplodeAndFail(Ball& ball) {
    if (_isLevelFailed) {
        return;
    }
    _isLevelFailed = true;
    Kit::PlaySoundOnce(_explodeSFX);
    PlayHaptic(HapticPresetType::Warning);
    if (Engine::SpriteRenderer* sprite = ball.SpriteRenderer.Get()) {
        sprite->SetEnabled(false);
    }
    if (Engine::Collider2D* collider = ball.Collider.Get()) {
        // Keeps the hidden ball from taking part in more collisions while its particles play.
        collider->SetEnabled(false);
    }
    StopVelocity(ball.Rigidbody.Get());
    if (Engine::ParticleSystem* particles = ball.ExplosionParticles.Get()) {
        particles->Play();
    }
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetLevel(); });
}

// Starts a fresh try in the same scene: it brings back captured and untouched balls alike, so
// earlier successes are lost too.
void Level254::ResetLevel() {
    _isLevelFailed = false;
    _ballsInBoxesCount = 0;
    if (Tools::Dragger* dragger = whiteBar.Dragger.Get()) {
        Engine::Transform& bar = dragger->GetTransform();
        bar.SetPosition(whiteBar.InitialPosition);
        bar.SetRotation(whiteBar.InitialRotation);
        // A finger may still hold the cue when the reset comes; ending the drag keeps it from
        // pulling the cue away from its start.
        if (dragger->IsDragging()) {
            dragger->CancelDrag(false);
        }
        dragger->UpdateAutoResetPosition(whiteBar.InitialPosition);
    }
    for (Ball& ball : balls) {
        ball.Reset();
        if (Tools::TraceMaker* trace = ball.TraceMaker.Get()) {
            // Needed for captured balls, whose trace SnapBallToBox deactivated.
            trace->Activate();
        }
    }
    for (Box& box : boxes) {
        box.Reset();
    }
}

void Level254::OnDisable() {
    Cleanup();
}

void Level254::OnDestroy() {
    Cleanup();
}

// The tween callbacks and listeners hold this level and raw ball or box pointers, so they are
// removed before those can go away.
void Level254::Cleanup() {
    for (Ball& ball : balls) {
        ball.MoveTween.Kill();
        ball.FadeTween.Kill();
        if (Tools::TriggerEmitter* emitter = ball.CollisionEmitter.Get()) {
            emitter->onCollisionEnter2D.RemoveAllListeners();
        }
    }
    for (Box& box : boxes) {
        box.ColorTween.Kill();
        if (Tools::TriggerEmitter* emitter = box.TriggerEmitter.Get()) {
            emitter->onTriggerEnter2D.RemoveAllListeners();
        }
    }
    if (Tools::TriggerEmitter* bounds = levelBoundsTrigger.Get()) {
        bounds->onTriggerExit2D.RemoveAllListeners();
    }
}

}  // namespace Plumwick::Levels
