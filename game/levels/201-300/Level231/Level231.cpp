/*
 * Turns drag and trigger events into per-ball state, then moves the balls from that state. Start
 * subscribes the handlers, which file a ball as returning, exited, pinned or locked. FixedUpdate
 * holds the pinned balls and steers the returning ones, Update looks for a win, and LateUpdate
 * puts pinned transforms back in place. A ball is never pinned and returning at once: pinning
 * drops its return, and a return is set up only for an unpinned ball. The maps and sets hold raw
 * body pointers, so a body has to live as long as its entry.
 */
#include "game/levels/201-300/Level231/Level231.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float WIN_COLOR_DELAY = 0.5f;
constexpr float WIN_DELAY = 2.0f;
// Keeps AdvanceReturningBalls from dividing by zero when arriveRadius is 0 and a ball sits exactly
// on its target. With the default 0.15 such a ball counts as arrived before this is looked at.
constexpr float LEAST_STEERED_DISTANCE = 0.00001f;

float Now() {
    return static_cast<float>(Engine::Time::TimeSinceStart());
}

glm::vec2 SlotPoint(const Engine::Ref<Engine::SceneObject>& slot) {
    const glm::vec3 at = slot->GetTransform().Position();
    return {at.x, at.y};
}

void Halt(Engine::Rigidbody2D& ball) {
    ball.SetVelocity({0.0f, 0.0f});
    ball.SetAngularVelocity(0.0f);
}

// A trigger may report a collider on a child of the ball, such as its touch ring, so the search
// goes up the hierarchy when no body is attached. The result can be null or a body that is no
// ball; callers filter it through IsKnownBall or a lookup in their own sets.
Engine::Rigidbody2D* GetBallRb(const Engine::Collider2D& collider) {
    if (Engine::Rigidbody2D* attached = collider.AttachedRigidbody()) {
        return attached;
    }
    return collider.GetSceneObject().GetComponentInParent<Engine::Rigidbody2D>(true);
}

}  // namespace

Engine::Rigidbody2D* Level231::BallOf(const Tools::DraggerWithPhysics& dragger) const {
    return dragger.GetSceneObject().GetComponentInChildren<Engine::Rigidbody2D>(true);
}

void Level231::Start() {
    _circleTriggerToDragger.clear();
    for (const Engine::Ref<Tools::DraggerWithPhysics>& ref : draggers) {
        Tools::DraggerWithPhysics* dragger = ref.Get();
        if (dragger == nullptr) {
            continue;
        }
        _ballBodies.push_back(BallOf(*dragger));
        // The handlers capture this level and the dragger as raw pointers, so both must outlive
        // the subscriptions.
        dragger->onDragStarted.Subscribe([this, dragger] { OnDragStarted(*dragger); });
        dragger->onDragEnded.Subscribe([this, dragger] { OnBallDragEnd(*dragger); });
        for (Tools::TriggerEmitter* emitter :
             dragger->GetSceneObject().GetComponentsInChildren<Tools::TriggerEmitter>(true)) {
            // OnCircleTriggerEnter recognises a ring by this collider, so emitter and collider
            // have to sit on the same object.
            const Engine::Collider2D* collider = emitter->GetSceneObject().GetComponent<Engine::Collider2D>();
            if (collider == nullptr) {
                continue;
            }
            _circleTriggerToDragger[collider] = dragger;
            emitter->onTriggerEnter2D.Subscribe(
                [this, dragger](Engine::Collider2D& other) { OnCircleTriggerEnter(*dragger, other); });
        }
    }
    if (Tools::TriggerEmitter* area = box.Get()) {
        area->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& c) { OnBoxEnter(c); });
        area->onTriggerExit2D.Subscribe([this](Engine::Collider2D& c) { OnBoxExit(c); });
        _boxCollider = area->GetSceneObject().GetComponent<Engine::Collider2D>();
    }
    if (Tools::TriggerEmitter* area = bottomTrigger.Get()) {
        area->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& c) { OnBottomTriggerEnter(c); });
        _bottomTriggerCollider = area->GetSceneObject().GetComponent<Engine::Collider2D>();
    }
    if (Tools::TriggerEmitter* bumper = leftSideBumper.Get()) {
        bumper->onTriggerStay2D.Subscribe([this](Engine::Collider2D& c) { TrySideBump(c, 1.0f); });
    }
    if (Tools::TriggerEmitter* bumper = rightSideBumper.Get()) {
        bumper->onTriggerStay2D.Subscribe([this](Engine::Collider2D& c) { TrySideBump(c, -1.0f); });
    }
}

bool Level231::IsKnownBall(const Engine::Rigidbody2D* ball) const {
    if (ball == nullptr) {
        return false;
    }
    for (const Engine::Ref<Engine::Rigidbody2D>& known : _ballBodies) {
        if (known.Get() == ball) {
            return true;
        }
    }
    return false;
}

Tools::DraggerWithPhysics* Level231::GetDraggerFor(const Engine::Rigidbody2D* ball) const {
    for (const Engine::Ref<Tools::DraggerWithPhysics>& dragger : draggers) {
        if (dragger.Get() != nullptr && BallOf(*dragger) == ball) {
            return dragger.Get();
        }
    }
    return nullptr;
}

bool Level231::IsBallBeingDragged(const Engine::Rigidbody2D* ball) const {
    for (const Engine::Ref<Tools::DraggerWithPhysics>& dragger : draggers) {
        if (dragger.Get() != nullptr && dragger->IsDragging() && BallOf(*dragger) == ball) {
            return true;
        }
    }
    return false;
}

// A ball across the border still counts as inside. With the box edge at x = -1.9, a ball of radius
// 0.35 at x = -2.1 has its centre outside but reaches in to -1.75. Without a box collider no ball
// is inside.
bool Level231::IsBallInsideBox(const Engine::Rigidbody2D& ball) const {
    const Engine::Collider2D* area = _boxCollider.Get();
    if (area == nullptr) {
        return false;
    }
    if (area->OverlapPoint(ball.Position())) {
        return true;
    }
    const Engine::Collider2D* own = ball.GetSceneObject().GetComponent<Engine::Collider2D>();
    if (own == nullptr) {
        own = ball.GetSceneObject().GetComponentInChildren<Engine::Collider2D>(true);
    }
    return own != nullptr && own->IsTouching(*area);
}

bool Level231::IsBallInSlot(const Engine::Rigidbody2D& ball) const {
    for (const Engine::Ref<Engine::SceneObject>& slot : slots) {
        if (slot && glm::distance(ball.Position(), SlotPoint(slot)) <= arriveRadius) {
            return true;
        }
    }
    return false;
}

// Picks the closest slot that no other ball is near; the ball's own position never blocks a slot
// for it. On a tie the earlier slot in the list stays chosen.
bool Level231::GetNearestFreeSlot(const Engine::Rigidbody2D& ball, glm::vec2& target) const {
    if (slots.empty()) {
        return false;
    }
    // Squared once so that the loops can compare squared lengths without a root: 0.4 becomes 0.16,
    // and a ball 0.3 away (0.09) holds the slot while one 0.5 away (0.25) does not.
    const float claim = slotClaimRadius * slotClaimRadius;
    const glm::vec2 from = ball.Position();
    bool found = false;
    float nearest = 0.0f;
    for (const Engine::Ref<Engine::SceneObject>& slot : slots) {
        if (!slot) {
            continue;
        }
        const glm::vec2 at = SlotPoint(slot);
        bool taken = false;
        for (const Engine::Ref<Engine::Rigidbody2D>& ref : _ballBodies) {
            const Engine::Rigidbody2D* other = ref.Get();
            if (other != nullptr && other != &ball) {
                const glm::vec2 gap = other->Position() - at;
                taken = taken || glm::dot(gap, gap) < claim;
            }
        }
        const glm::vec2 toSlot = at - from;
        const float distance = glm::dot(toSlot, toSlot);
        if (!taken && (!found || distance < nearest)) {
            found = true;
            nearest = distance;
            target = at;
        }
    }
    // With all slots held the ball still needs somewhere to go, so it is sent to the first one.
    if (!found) {
        target = SlotPoint(slots.front());
    }
    return true;
}

// Only stops the ball and records where it should go; AdvanceReturningBalls gives it speed on the
// next physics step. A second call replaces the earlier target.
void Level231::SendBack(Engine::Rigidbody2D& ball, const glm::vec2& target) {
    Halt(ball);
    _returning[&ball] = target;
}

void Level231::OnDragStarted(Tools::DraggerWithPhysics& dragger) {
    if (IsLocked(&dragger)) {
        return;
    }
    // A check armed by an earlier release must not end the level while a ball is in hand.
    _delayedWinCheckAt = -1.0f;
    Engine::Rigidbody2D* ball = BallOf(dragger);
    _returning.erase(ball);
    _returningFromOutside.erase(ball);
    // Undoes what TryStickBallToBottom did: position, interpolation and body type. The position
    // entry has to go, or PinBottomStuckBalls would pull the ball back out of the drag every
    // physics step.
    if (ball != nullptr && _bottomStuckBalls.erase(ball) > 0) {
        _bottomStuckPositions.erase(ball);
        if (auto stored = _originalInterpolation.find(ball); stored != _originalInterpolation.end()) {
            ball->SetInterpolation(stored->second);
            _originalInterpolation.erase(stored);
        }
        ball->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        Halt(*ball);
    }
    // One ball at a time: the other draggers are off until OnBallDragEnd turns the unlocked ones
    // on again.
    for (const Engine::Ref<Tools::DraggerWithPhysics>& other : draggers) {
        if (other.Get() != nullptr && other.Get() != &dragger && !IsLocked(other.Get())) {
            other->SetIsActive(false);
        }
    }
}

void Level231::OnBallDragEnd(Tools::DraggerWithPhysics& dragger) {
    // Has to come before the pinning below. Pinning may lock this dragger or win the level, and
    // both switch draggers off; doing this afterwards would switch them on again after a win.
    for (const Engine::Ref<Tools::DraggerWithPhysics>& other : draggers) {
        if (other.Get() != nullptr && !IsLocked(other.Get())) {
            other->SetIsActive(true);
        }
    }
    Engine::Rigidbody2D* ball = BallOf(dragger);
    if (ball == nullptr || IsPinned(ball)) {
        return;
    }
    const Engine::Collider2D* bottom = _bottomTriggerCollider.Get();
    // OnBottomTriggerEnter ignores a ball in the hand, and a ball let go when already on the strip
    // brings no new enter event, so the release tests the contact itself.
    if (bottom != nullptr && ball->IsTouching(*bottom)) {
        TryStickBallToBottom(ball);
        return;
    }
    glm::vec2 target;
    if (GetNearestFreeSlot(*ball, target)) {
        SendBack(*ball, target);
        if (_exitedBalls.count(ball) > 0) {
            _returningFromOutside.insert(ball);
        }
        _delayedWinCheckAt = Now() + delayedWinCheckSeconds;
    }
}

void Level231::TryStickBallToBottom(Engine::Rigidbody2D* ball) {
    if (ball == nullptr || IsPinned(ball)) {
        return;
    }
    // Read before the sets are cleared below. A ball flying back from outside still counts as
    // having left, even if it has touched the box again since.
    const bool fromOutside = _returningFromOutside.count(ball) > 0 || _exitedBalls.count(ball) > 0;
    _bottomStuckBalls.insert(ball);
    _bottomStuckPositions[ball] = ball->Position();
    // Saved before it is overwritten, so that OnDragStarted can restore it if the ball is picked
    // up again.
    _originalInterpolation[ball] = ball->Interpolation();
    ball->SetInterpolation(Engine::RigidbodyInterpolation2D::None);
    ball->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    Halt(*ball);
    _returning.erase(ball);
    _returningFromOutside.erase(ball);
    _exitedBalls.erase(ball);
    TriggerBallAnimation(ball);
    if (fromOutside) {
        if (Tools::DraggerWithPhysics* dragger = GetDraggerFor(ball)) {
            _lockedDraggers.insert(dragger);
            dragger->SetIsActive(false);
        }
    }
    if (_bottomStuckBalls.size() >= draggers.size()) {
        TryWinFromBottomStuck();
    }
}

// The exit is noted even during a drag, because a later pin needs it to decide on the lock.
// Sending a dragged ball back is left to its release. This path arms no win check.
void Level231::OnBoxExit(Engine::Collider2D& collider) {
    Engine::Rigidbody2D* ball = GetBallRb(collider);
    if (!IsKnownBall(ball)) {
        return;
    }
    _exitedBalls.insert(ball);
    glm::vec2 target;
    if (IsPinned(ball) || IsBallBeingDragged(ball) || !GetNearestFreeSlot(*ball, target)) {
        return;
    }
    SendBack(*ball, target);
    _returningFromOutside.insert(ball);
}

void Level231::OnBoxEnter(Engine::Collider2D& collider) {
    // Coming back in clears the mark, so a ball dragged out and in again can be pinned without
    // being locked.
    _exitedBalls.erase(GetBallRb(collider));
}

void Level231::OnBottomTriggerEnter(Engine::Collider2D& collider) {
    Engine::Rigidbody2D* ball = GetBallRb(collider);
    if (IsKnownBall(ball) && !IsBallBeingDragged(ball) && !IsPinned(ball)) {
        TryStickBallToBottom(ball);
    }
}

// Acts on returning balls only; a drag ends the return, so a held ball is not pushed. sideX points
// to the middle: with a force of 4 the left bumper adds (4, 4) and the right one (-4, 4).
void Level231::TrySideBump(Engine::Collider2D& collider, float sideX) {
    Engine::Rigidbody2D* ball = GetBallRb(collider);
    if (ball != nullptr && IsReturning(ball)) {
        ball->SetVelocity(ball->Velocity() + glm::vec2(sideX * sideBumpForce, sideBumpForce));
    }
}

void Level231::OnCircleTriggerEnter(Tools::DraggerWithPhysics& dragger, Engine::Collider2D& other) {
    // Only another ball's ring is in the map, so areas and the solid ball colliders fall out here.
    const auto found = _circleTriggerToDragger.find(&other);
    if (found == _circleTriggerToDragger.end() || found->second == &dragger) {
        return;
    }
    // Both balls of a pair hear the touch; the one with the smaller identity speaks for the pair.
    if (dragger.GetInstanceID() > found->second->GetInstanceID()) {
        return;
    }
    // A click at 10.0 s silences touches until 10.25 s. The start value of -999 lets the first
    // touch through.
    if (Now() - _lastChessPlaceSfxAt < chessPlaceSfxCooldownSeconds) {
        return;
    }
    _lastChessPlaceSfxAt = Now();
    if (!chessPiecePlaceSfx.empty()) {
        Kit::PlaySoundOnce(chessPiecePlaceSfx);
    }
}

void Level231::FixedUpdate() {
    PinBottomStuckBalls();
    AdvanceReturningBalls();
}

void Level231::PinBottomStuckBalls() {
    for (const auto& [ball, at] : _bottomStuckPositions) {
        ball->SetPosition(at);
        Halt(*ball);
    }
}

void Level231::AdvanceReturningBalls() {
    // Arrivals are collected first, because erasing from _returning inside the loop would
    // invalidate its iterator.
    std::vector<Engine::Rigidbody2D*> arrived;
    for (const auto& [body, target] : _returning) {
        const glm::vec2 toTarget = target - body->Position();
        const float distance = glm::length(toTarget);
        if (distance < arriveRadius) {
            body->SetVelocity({0.0f, 0.0f});
            arrived.push_back(body);
            if (_returningFromOutside.erase(body) > 0) {
                TriggerBallAnimation(body);
            }
        } else if (distance <= LEAST_STEERED_DISTANCE) {
            body->SetVelocity({0.0f, 0.0f});
        } else {
            // The speed is constant, whatever the distance: a target 2 units straight up gives (0,
            // 2) / 2 * 8 = (0, 8).
            body->SetVelocity(toTarget / distance * returnSpeed);
        }
    }
    for (Engine::Rigidbody2D* ball : arrived) {
        _returning.erase(ball);
        _returningFromOutside.erase(ball);
    }
}

void Level231::Update() {
    if (!TryWinFromBottomStuck()) {
        TryDelayedWin();
    }
}

void Level231::LateUpdate() {
    // Only x and y are restored; z keeps its current value so the depth is untouched.
    for (const auto& [ball, at] : _bottomStuckPositions) {
        Engine::Transform& transform = ball->GetSceneObject().GetTransform();
        const glm::vec3 now = transform.Position();
        transform.SetPosition({at.x, at.y, now.z});
    }
}

bool Level231::TryWinFromBottomStuck() {
    // Compares with the full length of the list, so draggers must be filled before the first
    // Update: with an empty list 0 < 0 is false and the level is won at once.
    if (_hasWon || _bottomStuckBalls.size() < draggers.size()) {
        return false;
    }
    WinNow();
    return true;
}

void Level231::TryDelayedWin() {
    if (_delayedWinCheckAt < 0.0f || Now() < _delayedWinCheckAt) {
        return;
    }
    // Cleared before the tests, so each release buys one check. Released at 10 s, it runs in the
    // first Update from 12 s on, and a failed check is not repeated until another release arms it.
    _delayedWinCheckAt = -1.0f;
    for (const Engine::Ref<Tools::DraggerWithPhysics>& dragger : draggers) {
        if (dragger.Get() != nullptr && dragger->IsDragging()) {
            return;
        }
    }
    if (!_hasWon && (_bottomStuckBalls.size() >= draggers.size() || AreAllBallsOutsideAndSettled())) {
        WinNow();
    }
}

void Level231::WinNow() {
    // Set first, as this flag is what stops both win paths from running again in later frames.
    _hasWon = true;
    _delayedWinCheckAt = -1.0f;
    FreezeAllBallsForWin();
    for (const Engine::Ref<Engine::Rigidbody2D>& ball : _ballBodies) {
        TriggerBallAnimation(ball.Get());
    }
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

bool Level231::AreAllBallsOutsideAndSettled() const {
    for (const Engine::Ref<Engine::Rigidbody2D>& ref : _ballBodies) {
        const Engine::Rigidbody2D* ball = ref.Get();
        // One ball failing any test is enough. Speed is the length of the vector: (0.2, 0.2) is
        // about 0.28 and is over the 0.25 limit.
        if (ball == nullptr || IsBallBeingDragged(ball) || IsBallInsideBox(*ball) ||
            glm::length(ball->Velocity()) > settleLinearSpeedThreshold ||
            std::abs(ball->AngularVelocity()) > settleAngularSpeedThreshold) {
            return false;
        }
    }
    return true;
}

void Level231::FreezeAllBallsForWin() {
    for (const Engine::Ref<Tools::DraggerWithPhysics>& dragger : draggers) {
        if (dragger.Get() != nullptr) {
            dragger->SetIsActive(false);
        }
    }
    for (const Engine::Ref<Engine::Rigidbody2D>& ref : _ballBodies) {
        Engine::Rigidbody2D* ball = ref.Get();
        if (ball == nullptr) {
            continue;
        }
        Halt(*ball);
        // Pinned balls are Kinematic at this point; from here on FreezeAll holds every ball alike.
        ball->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        ball->SetConstraints(Engine::RigidbodyConstraints2D::FreezeAll);
        ball->Sleep();
    }
}

void Level231::TriggerBallAnimation(const Engine::Rigidbody2D* ball) const {
    if (ball == nullptr) {
        return;
    }
    if (AnimationTrigger* animation = ball->GetSceneObject().GetComponentInChildren<AnimationTrigger>(true)) {
        animation->TriggerAnimation();
    }
}

}  // namespace Plumwick::Levels
