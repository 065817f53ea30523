/*
 * Moves balls with magnets the player drags and catches them in boxes of their own colour. Trigger
 * events drive the play: staying in a magnet's area applies the result of ForceOn, entering a box
 * snaps the ball, and leaving the bounds resets the level. Colliders are turned into ball indices
 * through one map filled at start. IsSnapped is the shared guard, since a snapped ball is ignored
 * by the field, box and bounds handlers. A count of pulling contacts decides when the looping
 * sound starts and stops.
 */
#include "game/levels/101-200/Level134/Level134.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float MIN_FIELD_WIDTH = 0.0001f;
constexpr float OUTLINE_DELAY_AFTER_WIN = 0.2f;

}  // namespace

// Must run again whenever Radius or AttractionStopDistance changes, because ForceOn reads only the
// derived values. With radius 2 and stop distance 0.5 they are 0.25, 4 and 1 / 1.5, about 0.667.
void Level134::Magnet::CacheValues() {
    AttractionStopDistSqr = AttractionStopDistance * AttractionStopDistance;
    RadiusSqr = Radius * Radius;
    const float width = Radius - AttractionStopDistance;
    // A field with no width between the stop distance and the edge gets 0 here, which avoids a
    // division by zero and makes the pull zero.
    InvRadiusMinusStopDistance = width > MIN_FIELD_WIDTH ? 1.0f / width : 0.0f;
}

// If the transform is gone, the last known position stays in use.
void Level134::Magnet::UpdateCachedPosition() {
    if (const Engine::Transform* transform = Transform.Get()) {
        CachedPosition = glm::vec2(transform->Position());
    }
}

void Level134::Ball::UpdateCachedPosition() {
    if (const Engine::Transform* transform = Transform.Get()) {
        CachedPosition = glm::vec2(transform->Position());
    }
}

void Level134::Ball::Reset() {
    // The move is stopped first, or it would go on carrying the ball to its slot after the ball
    // has been put back.
    SnapTween.Kill();
    SnapTween = {};
    if (Engine::Transform* transform = Transform.Get()) {
        transform->SetPosition(InitialPosition);
        transform->SetRotation(InitialRotation);
    }
    if (Engine::Collider2D* collider = Collider.Get()) {
        // Snapping switched the collider off and took the body out of dynamic motion, so both are
        // restored here along with the pose.
        collider->SetEnabled(true);
    }
    if (Engine::Rigidbody2D* body = Rigidbody.Get()) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetPosition(glm::vec2(InitialPosition));
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
    }
    CurrentSlot = {};
    IsSnapped = false;
    // Refreshed last, so the cached position is the starting one and not the place the ball was
    // taken from.
    UpdateCachedPosition();
}

Level134::FieldEffect Level134::ForceOn(const Magnet& magnet, MagnetColor ballColor, glm::vec2 fromMagnet,
                                        float pushForce, float pullForce) {
    FieldEffect effect;
    const float q = glm::dot(fromMagnet, fromMagnet);
    // Comparing squares avoids a square root for balls out of reach. A ball exactly on the edge
    // still counts as inside.
    if (q > magnet.RadiusSqr) {
        return effect;
    }
    effect.inField = true;
    // The small term keeps the division finite when the ball sits exactly on the magnet. The
    // direction is then zero, and so is the push.
    const float k = 1.0f / std::sqrt(q + EPSILON);
    const glm::vec2 away = fromMagnet * k;
    if (ballColor == magnet.Color) {
        effect.force = away * pushForce;
    } else if (q > magnet.AttractionStopDistSqr) {
        // The product q * k is very nearly the distance. With radius 2 and stop distance 0.5, a
        // ball 1.25 away gives 0.75 * 0.667 = 0.5, so it is pulled with half the pull force.
        const float t = std::clamp(
            (q * k - magnet.AttractionStopDistance) * magnet.InvRadiusMinusStopDistance, 0.0f, 1.0f);
        effect.force = -away * pullForce * t;
    } else {
        effect.damp = true;
    }
    return effect;
}

// The squared speed limit and the two sound flags are worked out once, so changing those settings
// after this point does not update them.
void Level134::Start() {
    _maxVelocitySqr = maxVelocity * maxVelocity;
    _hasLoopSFX = !magneticFieldLoopSFX.empty();
    _hasSnapSFX = !snapSFX.empty();
    Initialize();
}

void Level134::Initialize() {
    InitializeBalls();
    InitializeMagnets();
    InitializeBoxes();
    if (Tools::TriggerEmitter* bounds = levelBoundsTrigger.Get()) {
        bounds->onTriggerExit2D.Subscribe(*this, &Level134::OnBallExitLevelBounds);
    }
}

void Level134::InitializeBalls() {
    _colliderToBallMap.clear();
    _colliderToBallMap.reserve(balls.size());
    // The map stores indices into the vector, so balls must not be reordered or removed once this
    // has run.
    for (size_t i = 0; i < balls.size(); ++i) {
        Ball& ball = balls[i];
        Engine::Transform* transform = ball.Transform.Get();
        if (!ball.Collider && transform != nullptr) {
            ball.Collider = transform->GetSceneObject().GetComponent<Engine::Collider2D>();
        }
        // A ball without a collider gets no entry in the map, so the trigger handlers never find
        // it.
        if (const Engine::Collider2D* collider = ball.Collider.Get()) {
            _colliderToBallMap[collider] = i;
        }
        if (Engine::Rigidbody2D* body = ball.Rigidbody.Get()) {
            // Gravity is off so that it does not compete with the magnets, and the damping lets a
            // ball slow down once it leaves a field.
            body->SetGravityScale(0.0f);
            body->SetAngularDamping(0.5f);
            body->SetLinearDamping(0.5f);
            body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            body->SetCollisionDetectionMode(Engine::CollisionDetectionMode2D::Continuous);
            body->SetConstraints(Engine::RigidbodyConstraints2D::None);
        }
        if (transform != nullptr) {
            // This pose is what Reset returns to, so it has to be read before anything moves the
            // ball.
            ball.InitialPosition = transform->Position();
            ball.InitialRotation = transform->Rotation();
        }
        ball.IsSnapped = false;
        ball.CurrentSlot = {};
        ball.SnapTween = {};
        ball.UpdateCachedPosition();
    }
}

void Level134::InitializeMagnets() {
    for (size_t i = 0; i < magnets.size(); ++i) {
        Magnet& magnet = magnets[i];
        // A magnet given without a transform uses that of its dragger. This comes first because
        // the pose and the cached position below are read through it.
        if (!magnet.Transform && magnet.Dragger) {
            magnet.Transform = &magnet.Dragger->GetTransform();
        }
        if (const Engine::Transform* transform = magnet.Transform.Get()) {
            magnet.InitialPosition = transform->Position();
            magnet.InitialRotation = transform->Rotation();
        }
        magnet.UpdateCachedPosition();
        magnet.CacheValues();
        Tools::TriggerEmitter* area = magnet.AreaTrigger.Get();
        if (area == nullptr) {
            continue;
        }
        // The trigger area takes its size from the same Radius that ForceOn tests, so the events
        // and the force law agree on where the field ends.
        if (Engine::CircleCollider2D* field =
                area->GetSceneObject().GetComponent<Engine::CircleCollider2D>()) {
            field->SetRadius(magnet.Radius);
            field->SetIsTrigger(true);
        }
        // Clearing the listeners first keeps a repeated setup from handling each contact twice.
        area->onTriggerStay2D.RemoveAllListeners();
        area->onTriggerEnter2D.RemoveAllListeners();
        area->onTriggerExit2D.RemoveAllListeners();
        area->onTriggerStay2D.Subscribe([this, i](Engine::Collider2D& other) { OnMagnetStay(i, other); });
        area->onTriggerEnter2D.Subscribe(
            [this, i](Engine::Collider2D& other) { OnFieldContact(i, other, true); });
        area->onTriggerExit2D.Subscribe(
            [this, i](Engine::Collider2D& other) { OnFieldContact(i, other, false); });
    }
}

void Level134::InitializeBoxes() {
    for (size_t i = 0; i < boxes.size(); ++i) {
        Box& box = boxes[i];
        // An empty map means that all of the box's slots are free.
        box.OccupiedSlots.clear();
        if (Tools::TriggerEmitter* opening = box.TriggerEmitter.Get()) {
            opening->onTriggerEnter2D.RemoveAllListeners();
            opening->onTriggerEnter2D.Subscribe(
                [this, i](Engine::Collider2D& other) { OnBallEnterBox(other, i); });
        }
    }
}

void Level134::FixedUpdate() {
    // Magnets move by dragging, so one at rest keeps a valid cached position. Any other code that
    // moves a magnet has to refresh it, as ResetLevel does.
    for (Magnet& magnet : magnets) {
        if (const Tools::Dragger* dragger = magnet.Dragger.Get();
            dragger != nullptr && dragger->IsDragging()) {
            magnet.UpdateCachedPosition();
        }
    }
}

// Gives null for a collider that belongs to no ball, which is how the handlers ignore magnets,
// walls and other objects. The pointer leads into the vector and should not be kept.
Level134::Ball* Level134::BallOf(const Engine::Collider2D& collider) {
    const auto found = _colliderToBallMap.find(&collider);
    return found != _colliderToBallMap.end() ? &balls[found->second] : nullptr;
}

// Runs separately for each magnet whose area holds the ball, so overlapping fields add up their
// forces.
void Level134::OnMagnetStay(size_t magnetIndex, Engine::Collider2D& other) {
    Ball* ball = BallOf(other);
    if (ball == nullptr || ball->IsSnapped) {
        return;
    }
    Engine::Rigidbody2D* body = ball->Rigidbody.Get();
    if (body == nullptr) {
        return;
    }
    const Magnet& magnet = magnets[magnetIndex];
    ball->UpdateCachedPosition();
    // The ball's position was refreshed just above, while the magnet's comes from FixedUpdate, so
    // both are current when subtracted.
    const FieldEffect effect =
        ForceOn(magnet, ball->Color, ball->CachedPosition - magnet.CachedPosition, pushForce, pullForce);
    if (!effect.inField) {
        return;
    }
    if (effect.damp) {
        // Multiplies the speed on each call: 5 becomes 4.5, then 4.05. The ball settles near the
        // magnet without stopping dead.
        body->SetVelocity(body->Velocity() * VELOCITY_DAMPING);
    } else {
        body->AddForce(effect.force);
    }
    const glm::vec2 velocity = body->Velocity();
    // Keeps the direction and cuts the length: with a limit of 5, a velocity of (6, 8) becomes (3,
    // 4). A velocity over the limit is not zero, so it can be normalised.
    if (glm::dot(velocity, velocity) > _maxVelocitySqr) {
        body->SetVelocity(glm::normalize(velocity) * maxVelocity);
    }
}

// The engine ends a disabled collider's contacts with exit calls; a snapping ball has already been
// counted off the fields it was in, so those calls are not counted again.
void Level134::OnFieldContact(size_t magnetIndex, Engine::Collider2D& other, bool entering) {
    if (const Ball* ball = BallOf(other); ball != nullptr && !ball->IsSnapped) {
        UpdateAudioState(magnetIndex, *ball, entering);
    }
}

// Counts pairs of a ball and a magnet of the other colour, so one ball inside two such fields
// counts twice. Pushing contacts are left out, as the loop belongs to pulling.
void Level134::UpdateAudioState(size_t magnetIndex, const Ball& ball, bool entering) {
    if (ball.Color == magnets[magnetIndex].Color) {
        return;
    }
    // The stored count is held at zero or above, so an unmatched exit cannot make the next entry
    // miss the start of the loop.
    const int n = _activePullingCount + (entering ? 1 : -1);
    _activePullingCount = std::max(n, 0);
    if (!_hasLoopSFX) {
        return;
    }
    // The loop starts on the change from 0 to 1. A second pull leaves it playing, and it stops
    // when the last pull ends.
    if (entering && n == 1) {
        Engine::Audio::PlaySound(magneticFieldLoopSFX);
    } else if (!entering && n <= 0) {
        Engine::Audio::StopAllOfSound(magneticFieldLoopSFX);
    }
}

void Level134::OnBallEnterBox(Engine::Collider2D& other, size_t boxIndex) {
    const auto found = _colliderToBallMap.find(&other);
    if (found == _colliderToBallMap.end()) {
        return;
    }
    Box& box = boxes[boxIndex];
    // A ball of the wrong colour is left alone and may still be pulled out again. One already
    // snapped must not take a second slot.
    if (balls[found->second].IsSnapped || balls[found->second].Color != box.Color) {
        return;
    }
    SnapBallToBox(found->second, box);
    CheckLevelComplete();
}

Engine::Transform* Level134::FindEmptySlot(const Box& box) const {
    // A box with no slots of its own offers its own transform as the place to snap to.
    if (box.Slots.empty()) {
        return box.Transform.Get();
    }
    for (const Engine::Ref<Engine::Transform>& slot : box.Slots) {
        if (Engine::Transform* place = slot.Get(); place != nullptr && !box.OccupiedSlots.contains(place)) {
            return place;
        }
    }
    return nullptr;
}

void Level134::SnapBallToBox(size_t ballIndex, Box& box) {
    Engine::Transform* slot = FindEmptySlot(box);
    Ball& ball = balls[ballIndex];
    Engine::Transform* transform = ball.Transform.Get();
    // Leaves before any state has changed, so a ball that finds the box full stays loose and is
    // not counted.
    if (slot == nullptr || transform == nullptr) {
        return;
    }
    ball.SnapTween.Kill();
    ball.CurrentSlot = slot;
    // Has to be set before the collider is disabled, because the exit calls that follow are
    // ignored only for a snapped ball.
    ball.IsSnapped = true;
    if (Engine::Collider2D* collider = ball.Collider.Get()) {
        collider->SetEnabled(false);
        ball.UpdateCachedPosition();
        // Takes the place of those ignored exits: each field of the other colour that the ball is
        // inside, judged by distance, is counted off once. Otherwise the loop would play on after
        // the ball is caught.
        for (size_t m = 0; m < magnets.size(); ++m) {
            const Magnet& magnet = magnets[m];
            const glm::vec2 apart = ball.CachedPosition - magnet.CachedPosition;
            if (magnet.Color != ball.Color && magnet.RadiusSqr >= glm::dot(apart, apart)) {
                UpdateAudioState(m, ball, false);
            }
        }
    }
    if (_hasSnapSFX) {
        Kit::PlaySoundOnce(snapSFX);
    }
    PlayHaptic(HapticPresetType::SoftImpact);
    if (Engine::Rigidbody2D* body = ball.Rigidbody.Get()) {
        body->SetVelocity({0.0f, 0.0f});
        body->SetAngularVelocity(0.0f);
        // Kinematic keeps forces from disturbing the body while the tween moves it. It becomes
        // static when the move ends.
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    box.OccupiedSlots[slot] = ballIndex;
    // Counted at the start of the move, so the level can be won while the last ball is still
    // gliding into place.
    ++_snappedBallCount;
    // Takes x and y from the slot but keeps the ball's own depth, so its drawing order does not
    // change.
    const glm::vec3 target{slot->Position().x, slot->Position().y, transform->Position().z};
    ball.SnapTween = Engine::TransformTweens::Move(*transform, target, snapDuration)
                         .SetEase(snapEase)
                         .OnComplete([this, ballIndex] {
                             // The ball is looked up again by index when the move ends, so the
                             // callback holds no reference into the vector.
                             Ball& snapped = balls[ballIndex];
                             if (Engine::Rigidbody2D* body = snapped.Rigidbody.Get()) {
                                 body->SetBodyType(Engine::RigidbodyType2D::Static);
                             }
                             if (AnimationTrigger* outline = snapped.OutlineAnimation.Get()) {
                                 outline->TriggerAnimation();
                             }
                             snapped.SnapTween = {};
                         });
}

void Level134::CheckLevelComplete() {
    if (_snappedBallCount >= static_cast<int>(balls.size())) {
        SuccessLevel();
    }
}

void Level134::SuccessLevel() {
    // The loop is silenced and the draggers are switched off first, so the magnets cannot be moved
    // during the win sequence.
    StopLoop();
    for (const Magnet& magnet : magnets) {
        if (Tools::Dragger* dragger = magnet.Dragger.Get()) {
            dragger->isActive = false;
        }
    }
    Win(0.5f, 2.0f);
    ExtensionMethods::WaitAndDo(*this, OUTLINE_DELAY_AFTER_WIN, [this] {
        for (const Ball& ball : balls) {
            if (AnimationTrigger* outline = ball.OutlineAnimation.Get()) {
                outline->TriggerAnimation();
            }
        }
    });
}

void Level134::OnBallExitLevelBounds(Engine::Collider2D& other) {
    const Ball* ball = BallOf(other);
    // Disabling the collider of a snapping ball can also end its contact with the bounds, and that
    // must not count as leaving.
    if (ball != nullptr && !ball->IsSnapped) {
        FailLevel();
    }
}

void Level134::FailLevel() {
    // Sound and moves are stopped before the pose is restored, so nothing from the failed try runs
    // on into the next one.
    StopLoop();
    KillSnapMoves();
    ResetLevel();
}

void Level134::ResetLevel() {
    for (Ball& ball : balls) {
        ball.Reset();
    }
    for (Magnet& magnet : magnets) {
        if (Engine::Transform* transform = magnet.Transform.Get()) {
            transform->SetPosition(magnet.InitialPosition);
            transform->SetRotation(magnet.InitialRotation);
        }
        // A magnet that is not being dragged is skipped by FixedUpdate, so without this call its
        // force would still come from the old place.
        magnet.UpdateCachedPosition();
        if (Tools::Dragger* dragger = magnet.Dragger.Get()) {
            // Ends a drag in progress, then gives the dragger the starting position as its return
            // point.
            dragger->CancelDrag(false);
            dragger->UpdateAutoResetPosition(magnet.InitialPosition);
        }
    }
    for (Box& box : boxes) {
        // The slots and the count are cleared together. Old entries would make the boxes look
        // full, and an old count would end the level too early.
        box.OccupiedSlots.clear();
    }
    _snappedBallCount = 0;
}

void Level134::StopLoop() {
    // The count goes to zero with the sound, so the next pull is again a change from 0 to 1 and
    // restarts the loop.
    _activePullingCount = 0;
    if (_hasLoopSFX) {
        Engine::Audio::StopAllOfSound(magneticFieldLoopSFX);
    }
}

void Level134::KillSnapMoves() {
    for (Ball& ball : balls) {
        ball.SnapTween.Kill();
        ball.SnapTween = {};
    }
}

void Level134::OnDisable() {
    Cleanup();
}

void Level134::OnDestroy() {
    Cleanup();
}

// Called on both disable and destroy, so each step has to tolerate a second run: clearing empty
// listeners and stopping finished moves change nothing.
void Level134::Cleanup() {
    StopLoop();
    for (const Magnet& magnet : magnets) {
        if (Tools::TriggerEmitter* area = magnet.AreaTrigger.Get()) {
            // The handlers hold a plain pointer to this level, so they must be gone before it is,
            // or a later contact would call into a destroyed object.
            area->onTriggerStay2D.RemoveAllListeners();
            area->onTriggerEnter2D.RemoveAllListeners();
            area->onTriggerExit2D.RemoveAllListeners();
        }
    }
    for (const Box& box : boxes) {
        if (Tools::TriggerEmitter* opening = box.TriggerEmitter.Get()) {
            opening->onTriggerEnter2D.RemoveAllListeners();
        }
    }
    if (Tools::TriggerEmitter* bounds = levelBoundsTrigger.Get()) {
        bounds->onTriggerExit2D.RemoveAllListeners();
    }
    // The completion callbacks of the moves hold the same plain pointer, so the moves are stopped
    // too.
    KillSnapMoves();
}

}  // namespace Plumwick::Levels
