/*
 * Runs a level where a pressed ball rolls in a fixed direction, is stopped by draggable blocks and
 * must reach the finish after exactly two stops. A press leads to StartRolling, FixedUpdate drives
 * the ball, a block collision stops it, and grabbing that block sends it on; the finish trigger or
 * a third stop ends the attempt. _state decides which of these events count, and ResetLevel brings
 * it back to Idle after a failure. Blocks are Kinematic and undraggable while the ball rolls, so
 * they hold it without being pushed. Waits and tweens outlive the calls that start them, so their
 * callbacks hold a Ref and check it again.
 */
#include "game/levels/201-300/Level276/Level276.h"

#include <span>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/audio/Audio.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float PRESS_SCALE = 1.05f;
constexpr float PRESS_HALF_SECONDS = 0.1f;
constexpr float FREED_BLOCK_RETURN_SECONDS = 0.5f;
constexpr float OVERLAP_RETURN_SECONDS = 0.2f;
constexpr float OUTSIDE_RETURN_SECONDS = 0.5f;
constexpr float RESET_BLOCK_SECONDS = 0.5f;
constexpr float PUFF_DELAY = 0.1f;
constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// Reaching the finish after no stop or one stop fails there, after two it wins, and a third stop
// fails on the spot without waiting for the finish.
constexpr int FAILING_STOP = 3;
constexpr int WINNING_STOPS = 2;

// Clears both linear and angular motion, so that none carries over when a body changes type or is
// moved home.
void Halt(Engine::Rigidbody2D& body) {
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
}

// Plays the first animation trigger found on the object or below it; an object without one is left
// as it is.
void Trigger(const Engine::SceneObject& object) {
    if (AnimationTrigger* trigger = object.GetComponentInChildren<AnimationTrigger>(true)) {
        trigger->TriggerAnimation();
    }
}

// Finds the collider used for placement checks by its tag, as opposed to the one the ball runs
// into. Null when the object has none, which IsOverlappingOtherBlocks takes as no overlap.
Engine::Collider2D* TaggedCollider(const Engine::SceneObject& object) {
    for (Engine::Collider2D* collider : object.GetComponentsInChildren<Engine::Collider2D>(true)) {
        if (collider->GetSceneObject().CompareTag(Level276::BLOCK_PLACEMENT_COLLIDER_TAG)) {
            return collider;
        }
    }
    return nullptr;
}

// Climbs from the collider's own object through its parents, because a placement collider may sit
// on a child of the block.
Tools::DraggerWithPhysics* NearestDragger(const Engine::Collider2D& collider) {
    for (const Engine::Transform* at = &collider.GetSceneObject().GetTransform(); at != nullptr;
         at = at->Parent()) {
        if (auto* dragger = at->GetSceneObject().GetComponent<Tools::DraggerWithPhysics>()) {
            return dragger;
        }
    }
    return nullptr;
}

}  // namespace

const char* Level276::StateName(BallState state) {
    switch (state) {
        case BallState::Idle:
            return "Idle";
        case BallState::Rolling:
            return "Rolling";
        case BallState::Stopped:
            return "Stopped";
        case BallState::Finishing:
            return "Finishing";
        case BallState::Finished:
            return "Finished";
    }
    // Reached only by a value outside the enum.
    return "Idle";
}

// The caching must come first: SetBlocksActive looks the bodies up in the map it fills. Blocks can
// be dragged from the start, before the ball is pressed.
void Level276::Awake() {
    CacheBlockColliders();
    SetBlocksActive(true);
}

// Records what later steps need for each block, keyed by its dragger. The positions taken here are
// where returns and resets send the blocks, so this has to run before any block moves.
void Level276::CacheBlockColliders() {
    _blockColliders.clear();
    _blockRigidbodies.clear();
    _blockStartPositions.clear();
    _blockPlacementColliders.clear();
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : blockDraggers) {
        Tools::DraggerWithPhysics* block = ref.Get();
        if (block == nullptr) {
            continue;
        }
        const Engine::SceneObject& object = block->GetSceneObject();
        _blockColliders[block] = object.GetComponent<Engine::Collider2D>();
        _blockRigidbodies[block] = object.GetComponent<Engine::Rigidbody2D>();
        _blockStartPositions[block] = object.GetTransform().Position();
        _blockPlacementColliders[block] = TaggedCollider(object);
        // Dropping the old listeners first means that a repeated call does not handle a drag
        // twice. It removes listeners added by others as well.
        block->onDragStarted.RemoveAllListeners();
        block->onDragEnded.RemoveAllListeners();
        Keep(block->onDragStarted.Listen([this, block] { OnBlockDragStarted(*block); }));
        Keep(block->onDragEnded.Listen([this, block] { OnBlockDragEnded(*block); }));
    }
}

// Opens or closes the blocks to the player. Active blocks are Dynamic and draggable; inactive ones
// are Kinematic, so the rolling ball cannot shove them. Either way they lose the motion they had.
void Level276::SetBlocksActive(bool active) {
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : blockDraggers) {
        Tools::DraggerWithPhysics* block = ref.Get();
        if (block == nullptr) {
            continue;
        }
        if (Engine::Rigidbody2D* body = _blockRigidbodies[block].Get()) {
            Halt(*body);
            body->SetBodyType(active ? Engine::RigidbodyType2D::Dynamic : Engine::RigidbodyType2D::Kinematic);
        }
        block->SetActive(active);
    }
}

// Connects the ball and the finish to their handlers and notes the ball's starting position and
// layer, which ResetLevel restores. Missing references are skipped one by one, so the rest is
// still set up.
void Level276::Start() {
    if (Tools::Toucher* toucher = ballToucher.Get()) {
        Listen(toucher->onPress, &Level276::OnBallClicked);
    }
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        if (auto* emitter = ball->GetSceneObject().GetComponent<Tools::TriggerEmitter>()) {
            Listen(emitter->onCollisionEnter2D, &Level276::OnBallCollisionEnter2D);
        }
        _ballPlacementCollider = TaggedCollider(ball->GetSceneObject());
        _ballStartPosition = ball->GetSceneObject().GetTransform().Position();
        _ballDefaultLayer = ball->GetSceneObject().Layer();
    }
    if (Tools::TriggerEmitter* finish = finishEmitter.Get()) {
        Listen(finish->onTriggerEnter2D, &Level276::OnFinishTriggerEnter2D);
    }
    if (Engine::Collider2D* collider = ballCollider.Get()) {
        // The ball must be solid: its stops come from collision events, not from trigger events.
        collider->SetIsTrigger(false);
    }
    // Kinematic, so the waiting ball stays put until it is pressed.
    StopBall(Engine::RigidbodyType2D::Kinematic);
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        // Without gravity the rolling ball moves only by the velocity that FixedUpdate sets.
        ball->SetGravityScale(0.0f);
    }
}

void Level276::OnDestroy() {
    // Ends the rolling loop if the level goes away while the ball is still moving.
    StopRollingLoopSfx();
}

// Clears the ball's motion and gives its body the requested type. StartRolling uses it too, with
// Dynamic, to begin a roll from rest.
void Level276::StopBall(Engine::RigidbodyType2D type) const {
    if (Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        Halt(*ball);
        ball->SetSimulated(true);
        ball->SetBodyType(type);
    }
}

// A press counts only while the state is Idle and no press animation is running. The flag is
// needed because the state stays Idle during the animation. The ball swells to 1.05 of its size in
// 0.1 seconds and shrinks back in another 0.1, so StartRolling is called about 0.2 seconds after
// the press.
void Level276::OnBallClicked() {
    Engine::Rigidbody2D* ball = ballRigidbody.Get();
    if (_state != BallState::Idle || _isBallAnimating || ball == nullptr) {
        return;
    }
    _isBallAnimating = true;
    Engine::SceneObject& object = ball->GetSceneObject();
    Trigger(object);
    Engine::Transform& transform = object.GetTransform();
    // Kept so that the second tween returns to the exact starting scale rather than to one worked
    // out from the swollen size.
    const glm::vec3 scale = transform.LocalScale();
    const Engine::Ref<Level276> self(this);
    const Engine::Ref<Engine::Transform> target(&transform);
    Engine::TransformTweens::Scale(transform, scale * PRESS_SCALE, PRESS_HALF_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, target, scale] {
            Engine::Transform* transform = target.Get();
            if (transform == nullptr) {
                return;
            }
            Engine::TransformTweens::Scale(*transform, scale, PRESS_HALF_SECONDS)
                .SetEase(Engine::Ease::InQuad)
                .OnComplete([self] {
                    if (Level276* level = self.Get()) {
                        level->_isBallAnimating = false;
                        level->StartRolling();
                    }
                });
        });
}

// Begins a roll after rollStartDelay, both for the first press and when a stopping block is taken
// away. Until the delay is over the state remains Idle or Stopped, and the blocks are not yet
// locked.
void Level276::StartRolling() {
    const Engine::Ref<Level276> self(this);
    ExtensionMethods::WaitAndDo(*this, rollStartDelay, [self] {
        Level276* level = self.Get();
        Engine::Rigidbody2D* ball = level != nullptr ? level->ballRigidbody.Get() : nullptr;
        if (ball == nullptr) {
            return;
        }
        // Out of the pointer's reach while it rolls.
        ball->GetSceneObject().SetLayer(
            Engine::LayerNameToLayer(Tools::DraggerWithPhysics::IGNORE_RAYCAST_LAYER));
        level->StopBall(Engine::RigidbodyType2D::Dynamic);
        level->_state = BallState::Rolling;
        level->StartRollingLoopSfx();
        PlayHaptic(HapticPresetType::LightImpact);
        // Locks the blocks for the length of the roll; StopBallByBlock opens them again after the
        // first and second stops.
        level->SetBlocksActive(false);
    });
}

// Drives the ball while it rolls and settles the result one physics step at a time: the finish
// trigger only marks the state as Finishing, and the next step here halts the ball and applies the
// outcome.
void Level276::FixedUpdate() {
    Engine::Rigidbody2D* ball = ballRigidbody.Get();
    if (ball == nullptr) {
        return;
    }
    if (_state == BallState::Rolling) {
        const Engine::Transform* direction = rollDirection.Get();
        if (direction == nullptr) {
            return;
        }
        // The marker's right-hand axis gives the direction. Only its x and y are used and then
        // normalized, so the speed equals rollSpeed however the marker is turned. The limit below
        // is on the squared length, so an axis shorter than 0.01 in the plane is skipped rather
        // than divided by almost zero.
        const glm::vec3 right = direction->Right();
        const glm::vec2 flat{right.x, right.y};
        // Set every step, so nothing the ball meets slows or turns it.
        if (glm::dot(flat, flat) >= 0.0001f) {
            ball->SetVelocity(glm::normalize(flat) * rollSpeed);
        }
    } else if (_state == BallState::Finishing) {
        Halt(*ball);
        // Set before the result is applied, so the next step does not apply it again.
        _state = BallState::Finished;
        ApplyFinishResult();
    }
}

void Level276::OnBallCollisionEnter2D(const Engine::Collision2D& collision) {
    // Contacts count only during a roll, so touching a second block while already stopped does not
    // add a stop.
    if (_state != BallState::Rolling) {
        return;
    }
    // The incoming side: the collider the ball ran into.
    const Engine::Collider2D& other = collision.GetCollider();
    Tools::DraggerWithPhysics* block = FindBlockDragger(other);
    if (block == nullptr) {
        return;
    }
    StopBallByBlock(*block);
    // Logged after the stop, so the state shown is the new one, Stopped or Finished.
    Engine::Log::Info(std::string("[L276] OnBallCollisionEnter2D state=") + StateName(_state) +
                      " other=" + other.GetSceneObject().Name());
}

// Tries the cached main colliders first, then climbs the parents for a collider on a child of a
// block. Only cached blocks are returned; a dragger outside the level's list is passed over.
// Lookups use find and contains, which add no entry to the map.
Tools::DraggerWithPhysics* Level276::FindBlockDragger(const Engine::Collider2D& collider) const {
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : blockDraggers) {
        Tools::DraggerWithPhysics* block = ref.Get();
        const auto found = _blockColliders.find(block);
        if (block != nullptr && found != _blockColliders.end() && found->second.Get() == &collider) {
            return block;
        }
    }
    for (const Engine::Transform* at = &collider.GetSceneObject().GetTransform(); at != nullptr;
         at = at->Parent()) {
        auto* dragger = at->GetSceneObject().GetComponent<Tools::DraggerWithPhysics>();
        if (dragger != nullptr && _blockColliders.contains(dragger)) {
            return dragger;
        }
    }
    return nullptr;
}

// Counts the stop and remembers which block caused it. Stops one and two leave the ball Stopped
// with the blocks free to drag; the third ends the attempt, locks the blocks and plays the puff
// 0.1 seconds later.
void Level276::StopBallByBlock(Tools::DraggerWithPhysics& block) {
    _currentStopper = &block;
    ++_stopCount;
    StopRollingLoopSfx();
    Kit::PlaySoundOnce(thudPlaceSetSfx);
    PlayHaptic(HapticPresetType::LightImpact);
    StopBall(Engine::RigidbodyType2D::Kinematic);
    Engine::Rigidbody2D* ball = ballRigidbody.Get();
    if (_stopCount == FAILING_STOP) {
        // Finished shuts out presses, collisions and the finish trigger until ResetLevel returns
        // the state to Idle.
        _state = BallState::Finished;
        SetBlocksActive(false);
        if (ball != nullptr) {
            if (auto* trace = ball->GetSceneObject().GetComponent<Tools::TraceMaker>()) {
                trace->SetEnabled(false);
            }
        }
        const Engine::Ref<Level276> self(this);
        ExtensionMethods::WaitAndDo(*this, PUFF_DELAY, [self] {
            if (Level276* level = self.Get()) {
                level->PlayFailurePuff();
            }
        });
        return;
    }
    _state = BallState::Stopped;
    SetBlocksActive(true);
    if (ball != nullptr) {
        Trigger(ball->GetSceneObject());
    }
}

// Covers the block's child colliders too, paired with the ball's main collider. The setting lasts
// until it is changed, so whoever passes true must see to a later false: the end of the drag, or
// the end of the freed block's way home.
void Level276::IgnoreBallCollisions(const Tools::DraggerWithPhysics& block, bool ignore) const {
    const Engine::Collider2D* ball = ballCollider.Get();
    if (ball == nullptr) {
        return;
    }
    for (const Engine::Collider2D* collider :
         block.GetSceneObject().GetComponentsInChildren<Engine::Collider2D>(true)) {
        Engine::Physics2D::IgnoreCollision(*ball, *collider, ignore);
    }
}

// Grabbing the block that holds the ball is not an ordinary drag: it releases the ball and sends
// the block home. For other grabs the remaining blocks are pinned and the dragged one passes the
// ball without contact.
void Level276::OnBlockDragStarted(Tools::DraggerWithPhysics& block) {
    if (_state == BallState::Stopped && _currentStopper.Get() == &block) {
        ResumeRollingFromStopper(block);
        return;
    }
    LockOtherBlocksWhileDragging(block);
    IgnoreBallCollisions(block, true);
}

void Level276::ResumeRollingFromStopper(Tools::DraggerWithPhysics& block) {
    if (_state != BallState::Stopped || _currentStopper.Get() != &block) {
        return;
    }
    // The drop handling runs inside, before the block is sent home from here.
    block.ForceDragStop();
    // Must follow ForceDragStop, whose drop handling has just switched the collisions back on.
    IgnoreBallCollisions(block, true);
    Engine::Transform& transform = block.GetSceneObject().GetTransform();
    // The drop handling may already have started a move home; it is ended here so that two tweens
    // do not drive the same transform.
    Engine::Tweens::Kill(transform);
    const Engine::Ref<Level276> self(this);
    const Engine::Ref<Tools::DraggerWithPhysics> freed(&block);
    // Collisions with the ball return only once the block is home. Restored earlier, the block
    // could stop the ball again on its way and add to the stop count.
    Engine::TransformTweens::Move(transform, _blockStartPositions[&block], FREED_BLOCK_RETURN_SECONDS)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, freed] {
            Level276* level = self.Get();
            if (Tools::DraggerWithPhysics* block = freed.Get(); level != nullptr && block != nullptr) {
                level->IgnoreBallCollisions(*block, false);
            }
        });
    StartRolling();
}

// The dragged block alone stays Dynamic. The others become Kinematic, so it can bump into them
// without moving them from their places.
void Level276::LockOtherBlocksWhileDragging(const Tools::DraggerWithPhysics& dragged) {
    for (auto& [block, ref] : _blockRigidbodies) {
        if (Engine::Rigidbody2D* body = ref.Get()) {
            Halt(*body);
            body->SetBodyType(block == &dragged ? Engine::RigidbodyType2D::Dynamic
                                                : Engine::RigidbodyType2D::Kinematic);
        }
    }
}

// Gives all blocks the type that suits the current state: pinned while the ball rolls, free
// otherwise. It also halts them, so a push has to come after this call.
void Level276::RestoreBlockLocksAfterDragging() {
    for (auto& [block, ref] : _blockRigidbodies) {
        if (Engine::Rigidbody2D* body = ref.Get()) {
            Halt(*body);
            body->SetBodyType(_state == BallState::Rolling ? Engine::RigidbodyType2D::Kinematic
                                                           : Engine::RigidbodyType2D::Dynamic);
        }
    }
}

// Decides where a dropped block ends up. Inside the ramp zone and clear of others, it stays and
// gets a push; inside but overlapping, it goes home in 0.2 seconds; outside, it takes 0.5 seconds.
// With no zone assigned, every drop counts as outside.
void Level276::OnBlockDragEnded(Tools::DraggerWithPhysics& block) {
    IgnoreBallCollisions(block, false);
    const glm::vec3 at = block.GetSceneObject().GetTransform().Position();
    const Engine::Collider2D* zone = rampZoneTrigger.Get();
    // Only the block's position is tested, not its outline, so a block reaching over the edge is
    // accepted while that point is inside.
    const bool inZone = zone != nullptr && zone->OverlapPoint({at.x, at.y});
    // Has to precede the push below: it makes the block Dynamic again, as a force needs, and its
    // halt would wipe out an impulse given earlier.
    RestoreBlockLocksAfterDragging();
    Engine::Rigidbody2D* body = _blockRigidbodies[&block].Get();
    if (inZone && !IsOverlappingOtherBlocks(block)) {
        Trigger(block.GetSceneObject());
        Kit::PlaySoundOnce(chessPiecePlaceSfx);
        PlayHaptic(HapticPresetType::LightImpact);
        if (body != nullptr) {
            // Normalized so that the strength comes from rampPushForce alone: (0, 2) becomes (0,
            // 1). A direction of almost no length, such as (0, 0), falls back to pushing right.
            const glm::vec2 direction = glm::dot(rampPushDirection, rampPushDirection) > 0.001f
                                            ? glm::normalize(rampPushDirection)
                                            : glm::vec2(1.0f, 0.0f);
            body->AddForce(direction * rampPushForce, Engine::ForceMode2D::Impulse);
        }
        return;
    }
    ReturnBlockToStart(block, inZone ? OVERLAP_RETURN_SECONDS : OUTSIDE_RETURN_SECONDS);
}

// Moves a rejected block home as a Kinematic body, so that forces do not disturb the tween. Any
// earlier tween on it is ended first.
void Level276::ReturnBlockToStart(Tools::DraggerWithPhysics& block, float seconds) {
    if (Engine::Rigidbody2D* body = _blockRigidbodies[&block].Get()) {
        Halt(*body);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    }
    Engine::Transform& transform = block.GetSceneObject().GetTransform();
    Engine::Tweens::Kill(transform);
    const Engine::Ref<Level276> self(this);
    const Engine::Ref<Engine::Rigidbody2D> body(_blockRigidbodies[&block]);
    Engine::TransformTweens::Move(transform, _blockStartPositions[&block], seconds)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self, body] {
            Level276* level = self.Get();
            if (Engine::Rigidbody2D* rigidbody = body.Get(); level != nullptr && rigidbody != nullptr) {
                // The state is read on arrival, not when the move began, since the ball may have
                // started rolling or stopped in between.
                rigidbody->SetBodyType(level->_state == BallState::Rolling
                                           ? Engine::RigidbodyType2D::Kinematic
                                           : Engine::RigidbodyType2D::Dynamic);
            }
        });
}

// Tells whether a dropped block covers another block or the ball, judged by the tagged placement
// colliders. A block without an enabled placement collider is never refused.
bool Level276::IsOverlappingOtherBlocks(const Tools::DraggerWithPhysics& block) {
    const Engine::Collider2D* placement = _blockPlacementColliders[&block].Get();
    if (placement == nullptr || !placement->Enabled()) {
        return false;
    }
    Engine::ContactFilter2D filter;
    // Lets the query report placement colliders that are triggers as well.
    filter.useTriggers = true;
    // The buffer is a member reused between calls, so only its first count entries belong to this
    // query.
    const int count = Engine::Physics2D::OverlapCollider(*placement, filter, std::span(_overlapBuffer));
    for (int i = 0; i < count; ++i) {
        const Engine::Collider2D* other = _overlapBuffer[static_cast<size_t>(i)];
        if (other == nullptr || !other->Enabled() ||
            !other->GetSceneObject().CompareTag(BLOCK_PLACEMENT_COLLIDER_TAG)) {
            continue;
        }
        // The ball has no dragger to be found by, so its placement collider is compared directly.
        if (other == _ballPlacementCollider.Get()) {
            return true;
        }
        const Tools::DraggerWithPhysics* owner = NearestDragger(*other);
        // The query may return colliders of the dropped block itself or of draggers outside the
        // level's list; neither counts.
        if (owner != nullptr && owner != &block && _blockColliders.contains(owner)) {
            return true;
        }
    }
    return false;
}

// Accepts only the ball's own object, and only once per attempt. The stop count is copied at this
// moment, and the outcome waits for the next FixedUpdate.
void Level276::OnFinishTriggerEnter2D(Engine::Collider2D& other) {
    const Engine::Rigidbody2D* ball = ballRigidbody.Get();
    if (_state == BallState::Finishing || _state == BallState::Finished || ball == nullptr ||
        &other.GetSceneObject() != &ball->GetSceneObject()) {
        return;
    }
    _finishStopCount = _stopCount;
    _state = BallState::Finishing;
    StopRollingLoopSfx();
    if (auto* trace = ball->GetSceneObject().GetComponent<Tools::TraceMaker>()) {
        trace->SetEnabled(false);
    }
}

// Wins with exactly two stops; with none or one, the ball puffs away and the level resets. Three
// cannot arrive here, because the third stop has already made the state Finished.
void Level276::ApplyFinishResult() {
    if (_finishStopCount != WINNING_STOPS) {
        PlayFailurePuff();
        return;
    }
    if (const Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        Trigger(ball->GetSceneObject());
    }
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : blockDraggers) {
        if (const Tools::DraggerWithPhysics* block = ref.Get()) {
            Trigger(block->GetSceneObject());
        }
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

// The common end of both failures. The ball is hidden through its alpha rather than switched off,
// so the particle effect on its object or children can still play. The state is already Finished,
// which keeps input out until the reset.
void Level276::PlayFailurePuff() {
    Kit::PlaySoundOnce(spaceExplosionPoofSfx);
    PlayHaptic(HapticPresetType::Failure);
    if (Engine::SpriteRenderer* picture = ballRenderer.Get()) {
        Engine::Color color = picture->GetColor();
        color.a = 0.0f;
        picture->SetColor(color);
    }
    if (const Engine::Rigidbody2D* ball = ballRigidbody.Get()) {
        if (auto* puff = ball->GetSceneObject().GetComponentInChildren<Engine::ParticleSystem>(true)) {
            puff->Play();
        }
    }
    ResetLevel();
}

// Waits resetDelay, leaving time for the puff, then puts the state, ball and blocks back. The stop
// count must return to zero here, or the next attempt would fail too early; the count kept for the
// finish is simply overwritten next time.
void Level276::ResetLevel() {
    const Engine::Ref<Level276> self(this);
    ExtensionMethods::WaitAndDo(*this, resetDelay, [self] {
        Level276* level = self.Get();
        if (level == nullptr) {
            return;
        }
        level->_state = BallState::Idle;
        level->_stopCount = 0;
        level->_currentStopper = nullptr;
        level->StopRollingLoopSfx();
        Engine::Rigidbody2D* ball = level->ballRigidbody.Get();
        if (ball != nullptr) {
            Engine::SceneObject& object = ball->GetSceneObject();
            // Undoes the layer change made when the roll began, so the ball can be pressed again.
            object.SetLayer(level->_ballDefaultLayer);
            Engine::Tweens::Kill(*ball);
            Halt(*ball);
            ball->SetGravityScale(0.0f);
            ball->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            // The transform and the body are both set, so that the two agree; the transform also
            // restores z, which the body's position lacks.
            object.GetTransform().SetPosition(level->_ballStartPosition);
            ball->SetPosition({level->_ballStartPosition.x, level->_ballStartPosition.y});
        }
        if (Engine::SpriteRenderer* picture = level->ballRenderer.Get()) {
            // A fade still running from an earlier reset is ended first, then the ball starts from
            // fully transparent and appears at its old place.
            Engine::Tweens::Kill(*picture);
            Engine::Color color = picture->GetColor();
            color.a = 0.0f;
            picture->SetColor(color);
            Engine::RendererTweens::Fade(*picture, 1.0f, level->resetFadeDuration)
                .SetEase(Engine::Ease::OutQuad);
        }
        for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : level->blockDraggers) {
            Tools::DraggerWithPhysics* block = ref.Get();
            if (block == nullptr) {
                continue;
            }
            Engine::Transform& transform = block->GetSceneObject().GetTransform();
            Engine::Tweens::Kill(transform);
            // Blocks glide home over half a second while the state is already Idle.
            Engine::TransformTweens::Move(transform, level->_blockStartPositions[block], RESET_BLOCK_SECONDS);
            if (Engine::Rigidbody2D* body = level->_blockRigidbodies[block].Get()) {
                Halt(*body);
                body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            }
            // Lifts the lock that a roll or a third stop put on dragging.
            block->SetActive(true);
            if (ball != nullptr) {
                if (auto* trace = ball->GetSceneObject().GetComponent<Tools::TraceMaker>()) {
                    trace->SetEnabled(true);
                }
            }
        }
    });
}

void Level276::StartRollingLoopSfx() {
    // Stops the previous loop before its handle is overwritten, since afterwards nothing here
    // could stop it. An empty sound name leaves the roll silent.
    StopRollingLoopSfx();
    if (!woodenWheelsTurningLoopSfx.empty()) {
        _rollingLoopSound = Engine::Audio::PlaySound(woodenWheelsTurningLoopSfx);
    }
}

// Also called when no loop is playing, as on the first roll. Clearing the handle keeps later calls
// from acting on a sound that has already ended.
void Level276::StopRollingLoopSfx() {
    _rollingLoopSound.Stop();
    _rollingLoopSound = {};
}

}  // namespace Plumwick::Levels
