/*
 * Runs a physics puzzle in which tapped arms swing out and back, loose items can be dragged, and a
 * zone decides the result. Start subscribes all handlers and stores the home poses. Targets
 * entering the zone are collected in _currentSquaresInZone, and a polling coroutine declares the
 * win once enough of them lie still. An object with the wrong tag fails the attempt, after which
 * the items glide home and play resumes. _levelEnded is the shared lock: a win sets it for good, a
 * failure only until the reset is over.
 */
#include "game/levels/101-200/Level182/Level182.h"

#include <cmath>
#include <cstddef>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RendererTweens.h"
#include "engine/tween/Rigidbody2DTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/framework/Toucher.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float BARRIER_HIDE_SECONDS = 0.5f;
constexpr float HARD_HIT_SPEED = 0.25f;
constexpr float WIN_CHECK_SECONDS = 0.2f;
// Both limits must be met: a square that hardly moves but still turns faster than 5 degrees per
// second is not yet at rest.
constexpr float REST_SPEED = 0.1f;
constexpr float REST_TURN_DEGREES = 5.0f;
constexpr float EXPLODE_FADE_SECONDS = 0.2f;
constexpr float RESET_DELAY = 1.0f;
// Serves as the length of the tweens home and as the wait before play is unlocked, so the two end
// together.
constexpr float RESET_SECONDS = 0.5f;

// The turn about the screen normal, brought into 0..360 degrees.
float ZDegrees(const glm::quat& rotation) {
    // Follows where the local x axis points instead of converting to Euler angles. atan2 gives
    // -180 to 180, so a turn of -90 comes out as 270.
    const glm::vec3 right = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float degrees = glm::degrees(std::atan2(right.y, right.x));
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

// Tweens are registered per target, so transform, body and sprite each need their own call. A fade
// left running on the sprite would work against the one that ResetItem starts.
void KillTweensOf(Level182::LevelItem& item) {
    Engine::SceneObject* object = item.Object.Get();
    if (object != nullptr) {
        Engine::Tweens::Kill(object->GetTransform());
    }
    if (Engine::Rigidbody2D* body = item.Body.Get()) {
        Engine::Tweens::Kill(*body);
    }
    if (Engine::SpriteRenderer* sprite = item.Sprite.Get()) {
        Engine::Tweens::Kill(*sprite);
    }
}

void Stop(Engine::Rigidbody2D& body) {
    body.SetVelocity({0.0f, 0.0f});
    body.SetAngularVelocity(0.0f);
}

}  // namespace

// Has to run before the item is dragged or knocked, as this pose is the one ResetItem returns to.
void Level182::LevelItem::Init() {
    if (const Engine::SceneObject* object = Object.Get()) {
        _startPos = object->GetTransform().Position();
        _startRot = object->GetTransform().Rotation();
    }
}

void Level182::Start() {
    for (size_t i = 0; i < _lines.size(); ++i) {
        Line& line = _lines[i];
        if (Engine::Rigidbody2D* body = line.Body.Get()) {
            line.InitialRotation = body->GetTransform().LocalRotation();
            // A kinematic arm is not pushed by what it hits; only its tween turns it.
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
            // The swing tweens the body's angle without wrapping, so it starts from the same 0..360 reading.
            body->SetRotation(ZDegrees(line.InitialRotation));
        }
        if (Tools::Toucher* toucher = line.Toucher.Get()) {
            // Captures the index and looks the line up on each click, so _lines must keep its
            // order and size after Start.
            toucher->onClick.Subscribe([this, i] { OnLineClicked(_lines[i]); });
        }
    }
    if (Tools::TriggerEmitter* zone = _winZoneEmitter.Get()) {
        zone->onTriggerEnter2D.Subscribe(*this, &Level182::OnZoneEnter);
        zone->onTriggerExit2D.Subscribe(*this, &Level182::OnZoneExit);
    }
    for (LevelItem& item : _levelItems) {
        item.Init();
        if (Tools::DraggerWithPhysics* dragger = item.Dragger.Get()) {
            dragger->onDragStarted.Subscribe(*this, &Level182::ShowBarrier);
            dragger->onDragEnded.Subscribe(*this, &Level182::HideBarrierLater);
        }
        if (Tools::TriggerEmitter* emitter = item.Emitter.Get()) {
            emitter->onCollisionEnter2D.Subscribe(*this, &Level182::OnItemCollision);
        }
    }
}

void Level182::OnLineClicked(Line& line) {
    // The busy flag belongs to one line, so a swinging arm ignores clicks while the others can
    // still be used.
    if (_levelEnded || line.IsBusy) {
        return;
    }
    Kit::PlaySoundOnce(armSFX);
    PlayHaptic(HapticPresetType::RigidImpact);
    // The barrier goes down at once for the swing, which makes a hide still waiting from the last
    // drag pointless.
    StopCoroutine(_boxColliderDelayTween);
    SetBarrierShown(false);
    StartCoroutine(ActivateLineRoutine(line));
}

// Swings the arm out, holds it for _cooldown and brings it back, staying busy throughout. The line
// is held by reference across the waits, so _lines must not be resized meanwhile.
Engine::Routine Level182::ActivateLineRoutine(Line& line) {
    Engine::Rigidbody2D* body = line.Body.Get();
    if (body == nullptr) {
        co_return;
    }
    line.IsBusy = true;
    // Taken from the stored rotation, not the present one, so small errors do not add up over many
    // swings. The target is left unwrapped: 350 with a punch of 30 goes to 380, a turn of 30,
    // where 20 would mean turning back by 330.
    const float start = ZDegrees(line.InitialRotation);
    const Engine::Tween out =
        Engine::Rigidbody2DTweens::Rotate(*body, start + line.PunchRotation.z, _hitDuration)
            .SetEase(_hitEase)
            .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
    // Waits for the tween to become inactive, so the routine also goes on if the tween is killed
    // early.
    co_yield Engine::Wait::Until([out] { return !out.IsActive(); });
    co_yield Engine::Wait::Seconds(_cooldown);
    // The body may have been destroyed during the waits, so it is fetched again before use.
    if ((body = line.Body.Get()) == nullptr) {
        co_return;
    }
    const Engine::Tween back = Engine::Rigidbody2DTweens::Rotate(*body, start, _returnDuration)
                                   .SetEase(Engine::Ease::InOutQuad)
                                   .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
    co_yield Engine::Wait::Until([back] { return !back.IsActive(); });
    line.IsBusy = false;
}

void Level182::ShowBarrier() {
    // Cancels the hide left from the previous drag. If that drag ended at 0 and a new one starts
    // at 0.3 seconds, the old timer would take the barrier away at 0.5, in the middle of the new
    // drag.
    StopCoroutine(_boxColliderDelayTween);
    _boxColliderDelayTween = {};
    SetBarrierShown(true);
}

void Level182::HideBarrierLater() {
    StopCoroutine(_boxColliderDelayTween);
    _boxColliderDelayTween =
        ExtensionMethods::WaitAndDoRealtime(*this, BARRIER_HIDE_SECONDS, [this] { SetBarrierShown(false); });
}

void Level182::SetBarrierShown(bool shown) {
    if (Engine::Collider2D* barrier = _boxOutsideCollider.Get()) {
        // Switches the whole object, so everything else on it goes along with the collider.
        barrier->GetSceneObject().SetActive(shown);
    }
}

void Level182::OnItemCollision(const Engine::Collision2D& collision) {
    // Soft contacts stay silent, otherwise settling or sliding items would keep setting off sound
    // and haptics.
    if (glm::length(collision.RelativeVelocity()) > HARD_HIT_SPEED) {
        Kit::PlaySoundOnce(collisionSFX);
        PlayHaptic(HapticPresetType::LightImpact);
    }
}

// Matches by address and returns the stored item itself, or null for objects that are not level
// items, such as an arm.
Level182::LevelItem* Level182::ItemOf(const Engine::SceneObject& object) {
    for (LevelItem& item : _levelItems) {
        if (item.Object.Get() == &object) {
            return &item;
        }
    }
    return nullptr;
}

size_t Level182::TargetCount() const {
    size_t count = 0;
    for (const LevelItem& item : _levelItems) {
        count += item.IsTarget ? 1 : 0;
    }
    return count;
}

void Level182::OnZoneEnter(Engine::Collider2D& other) {
    Engine::SceneObject& object = other.GetSceneObject();
    LevelItem* item = ItemOf(object);
    if (item != nullptr && item->IsTarget && !_levelEnded) {
        if (Tools::DraggerWithPhysics* dragger = item->Dragger.Get()) {
            // A target inside the zone can no longer be dragged; leaving the zone gives the
            // dragger back.
            dragger->SetActive(false);
        }
        _currentSquaresInZone.insert(&object);
        // One routine serves all targets, so later arrivals only join the set. The handle has to
        // be emptied on reset, or the next attempt would get no check.
        if (!_winCheckRoutine) {
            _winCheckRoutine = StartCoroutine(CheckWinConditionRoutine());
        }
        return;
    }
    // Also reached by non-items: a wrong-tagged object outside _levelItems fails the level, just
    // without effects.
    if (!object.CompareTag(TAG_WRONG)) {
        return;
    }
    if (item != nullptr) {
        Kit::PlaySoundOnce(explodeSFX);
        PlayHaptic(HapticPresetType::Warning);
        if (Engine::ParticleSystem* particle = item->ExplodeParticle.Get()) {
            particle->Play();
        }
        if (Engine::SpriteRenderer* sprite = item->Sprite.Get()) {
            Engine::RendererTweens::Fade(*sprite, 0.0f, EXPLODE_FADE_SECONDS).SetEase(Engine::Ease::InBack);
        }
    }
    if (!_levelEnded) {
        FailLevel();
    }
}

void Level182::OnZoneExit(Engine::Collider2D& other) {
    // While the items travel home after a failure, exits are ignored, and ResetAllObjects empties
    // the set itself.
    if (_levelEnded) {
        return;
    }
    Engine::SceneObject& object = other.GetSceneObject();
    _currentSquaresInZone.erase(&object);
    if (LevelItem* item = ItemOf(object)) {
        if (Tools::DraggerWithPhysics* dragger = item->Dragger.Get()) {
            dragger->SetActive(true);
        }
    }
}

Engine::Routine Level182::CheckWinConditionRoutine() {
    while (!_levelEnded) {
        // With three targets and two in the zone the check fails at once and the speeds are not
        // read. The loop then simply tries again later, so targets may leave and return.
        bool allAtRest = _currentSquaresInZone.size() >= TargetCount();
        for (const Engine::SceneObject* object : _currentSquaresInZone) {
            if (!allAtRest) {
                break;
            }
            const LevelItem* item = ItemOf(*object);
            // An item without a body has no speed to test and counts as resting.
            const Engine::Rigidbody2D* body = item != nullptr ? item->Body.Get() : nullptr;
            if (body != nullptr && (glm::length(body->Velocity()) > REST_SPEED ||
                                    std::abs(body->AngularVelocity()) > REST_TURN_DEGREES)) {
                allAtRest = false;
            }
        }
        if (allAtRest) {
            LevelComplete();
            co_return;
        }
        co_yield Engine::Wait::Seconds(WIN_CHECK_SECONDS);
    }
}

void Level182::LevelComplete() {
    _levelEnded = true;
    StopCoroutine(_winCheckRoutine);
    _winCheckRoutine = {};
    for (LevelItem& item : _levelItems) {
        KillTweensOf(item);
        if (Engine::Rigidbody2D* body = item.Body.Get()) {
            // Velocity is cleared before the switch because a kinematic body would keep drifting
            // with it.
            Stop(*body);
            body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        }
        if (Tools::DraggerWithPhysics* dragger = item.Dragger.Get()) {
            dragger->SetActive(false);
        }
        if (AnimationTrigger* outline = item.OutlineAnimation.Get(); outline != nullptr && item.IsTarget) {
            outline->TriggerAnimation();
        }
    }
    Win(0.5f, 2.0f);
}

// Setting the lock here makes further wrong objects harmless to the schedule: just one reset is
// queued. Play resumes after 1.0 second of delay and 0.5 of travel.
void Level182::FailLevel() {
    if (_levelEnded) {
        return;
    }
    _levelEnded = true;
    ExtensionMethods::WaitAndDo(*this, RESET_DELAY, [this] { ResetAllObjects(); });
}

void Level182::ResetAllObjects() {
    StopCoroutine(_winCheckRoutine);
    _winCheckRoutine = {};
    // Entries left over would count towards the next attempt even though their squares are back
    // home.
    _currentSquaresInZone.clear();
    for (LevelItem& item : _levelItems) {
        ResetItem(item);
    }
    ExtensionMethods::WaitAndDo(*this, RESET_SECONDS, [this] { _levelEnded = false; });
}

void Level182::ResetItem(LevelItem& item) {
    if (item.Object.Get() == nullptr) {
        return;
    }
    KillTweensOf(item);
    Engine::Rigidbody2D* body = item.Body.Get();
    if (body != nullptr) {
        Stop(*body);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    }
    if (Tools::DraggerWithPhysics* dragger = item.Dragger.Get()) {
        dragger->SetActive(true);
    }
    Engine::Collider2D* collider = item.Collider.Get();
    if (collider != nullptr) {
        // Without its collider the item can pass through others and the zone on its way home. The
        // move's completion switches it on again.
        collider->SetEnabled(false);
    }
    if (body != nullptr) {
        // The callback holds a Ref instead of the raw pointer, so a collider destroyed during the
        // move is skipped.
        const Engine::Ref<Engine::Collider2D> colliderRef = collider;
        Engine::Rigidbody2DTweens::Move(*body, {item._startPos.x, item._startPos.y}, RESET_SECONDS)
            .SetEase(Engine::Ease::OutCubic)
            .SetUpdate(Engine::TweenUpdateType::PhysicsStep)
            .OnComplete([colliderRef] {
                if (Engine::Collider2D* c = colliderRef.Get()) {
                    c->SetEnabled(true);
                }
            });
        // The short way round: the tween does not wrap, and a knocked square may have spun far.
        const float current = body->Rotation();
        // For a square at 725 degrees whose home is 0, the remainder of -725 is -5, so it turns to
        // 720 instead of unwinding two full turns.
        const float home = current + std::remainder(ZDegrees(item._startRot) - current, 360.0f);
        Engine::Rigidbody2DTweens::Rotate(*body, home, RESET_SECONDS)
            .SetUpdate(Engine::TweenUpdateType::PhysicsStep);
    }
    // Applies to each item, which brings back a square that had faded out in the explosion.
    if (Engine::SpriteRenderer* sprite = item.Sprite.Get()) {
        Engine::RendererTweens::Fade(*sprite, 1.0f, RESET_SECONDS).SetEase(Engine::Ease::OutBack);
    }
}

}  // namespace Plumwick::Levels
