/*
 * Runs the knock-out puzzle of level 98. When the pointer goes up, Update finds the held shape,
 * HandleRelease picks the nearest other shape as its target, and the pair is either sent home,
 * knocked out or treated as a wrong order. _stepIndex tells which pair of the fixed order is due,
 * and _locked shuts out input while a wrong order is shown. A delayed call then restores the board
 * and unlocks it. Knocked-out shapes stay in `items` with a flag set, which is what lets the reset
 * bring them back.
 */
#include "game/levels/001-100/Level98/Level98.h"

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "core/Animations/AnimationTrigger.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/AutoColorTween.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"

namespace Plumwick::Levels {

// Has to run while the shape stands at its home, since the place and rotation read here are where
// every later return leads. An item without a root takes the object of its collider; with neither,
// the home keeps its default values.
void Level98::ShapeItem::CacheInitial() {
    if (root.Get() == nullptr) {
        if (Engine::Collider2D* collider = collider2D.Get()) {
            root = &collider->GetSceneObject();
        }
    }
    if (Engine::SceneObject* object = root.Get()) {
        initialPos = object->GetTransform().Position();
        initialRot = object->GetTransform().Rotation();
    }
    isDestroyed = false;
    if (Tools::Dragger* drag = dragger.Get()) {
        drag->isActive = true;
    }
}

// The dragger flag and the collider are switched together: GetDraggedItemUnderPointer reads the
// first, and the overlap queries work on the second.
void Level98::ShapeItem::SetInteractable(bool on) {
    if (Tools::Dragger* drag = dragger.Get()) {
        drag->isActive = on;
    }
    if (Engine::Collider2D* collider = collider2D.Get()) {
        collider->SetEnabled(on);
    }
}

// The last case closes the cycle: a triangle beats the circle. No shape beats its own kind, so two
// squares give false here and HandleRelease has to deal with them earlier.
bool Level98::Beats(ShapeType attacker, ShapeType target) {
    switch (attacker) {
        case ShapeType::Circle:
            return target == ShapeType::Hexagon;
        case ShapeType::Hexagon:
            return target == ShapeType::Pentagon;
        case ShapeType::Pentagon:
            return target == ShapeType::Square;
        case ShapeType::Square:
            return target == ShapeType::Triangle;
        case ShapeType::Triangle:
            return target == ShapeType::Circle;
    }
    // Reached only by a value outside the enum.
    return false;
}

void Level98::Start() {
    Init();
}

// Starts a fresh round. A reset still waiting is killed first, or it would fire into the new round
// and set the step back to 0.
void Level98::Init() {
    _locked = false;
    _stepIndex = 0;
    KillPendingReset();
    _colliderToItem.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].CacheInitial();
        if (const Engine::Collider2D* collider = items[i].collider2D.Get()) {
            // The map stores positions in `items`, so the list must not be reordered or shortened
            // after this. An item without a collider gets no entry and can be neither attacker nor
            // target.
            _colliderToItem.emplace(collider, i);
        }
    }
}

// The delayed reset holds `this` and would unlock the level, so it must not outlive the level's
// active time. Once it is killed, only Init lifts the lock.
void Level98::OnDisable() {
    _locked = true;
    KillPendingReset();
}

void Level98::KillPendingReset() {
    _wrongOrderResetTween.Kill();
    // Drops the old handle, so a later call acts on an empty tween. Init relies on that too, as it
    // calls this with no reset pending.
    _wrongOrderResetTween = {};
}

Level98::ShapeItem* Level98::ItemOf(const Engine::Collider2D* collider) {
    const auto found = _colliderToItem.find(collider);
    return found != _colliderToItem.end() ? &items[found->second] : nullptr;
}

// Acts only in the frame of the release. A release while locked is lost, not kept for later.
void Level98::Update() {
    if (_locked || !Engine::Input::PrimaryPointer().upThisFrame) {
        return;
    }
    if (ShapeItem* attacker = GetDraggedItemUnderPointer()) {
        HandleRelease(*attacker);
    }
}

// Takes the first live, draggable shape among the hits, so the result depends on their order where
// shapes overlap. The scene moves the held shape to the front for this reason.
Level98::ShapeItem* Level98::GetDraggedItemUnderPointer() {
    glm::vec3 world{0.0f};
    if (const Engine::Camera* camera = Engine::Camera::Main()) {
        // The camera's distance from the plane z = 0, where the shapes stand; a camera at z -10
        // gives 10.
        const float depth = std::abs(camera->GetTransform().Position().z);
        world = camera->ScreenToWorldPoint(Engine::Input::PrimaryPointer().releasePosition, depth);
    }
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapPointAll({world.x, world.y})) {
        ShapeItem* item = ItemOf(collider);
        const Tools::Dragger* drag = item != nullptr ? item->dragger.Get() : nullptr;
        if (item != nullptr && !item->isDestroyed && drag != nullptr && drag->isActive) {
            return item;
        }
    }
    return nullptr;
}

// Searches around the attacker's own centre, not the finger, so a shape held by its edge still
// picks what it covers.
Level98::ShapeItem* Level98::PickTargetByPhysics(const ShapeItem& attacker) {
    const Engine::SceneObject* attackerRoot = attacker.root.Get();
    if (attackerRoot == nullptr) {
        return nullptr;
    }
    const glm::vec3 from = attackerRoot->GetTransform().Position();
    ShapeItem* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapCircleAll({from.x, from.y}, releasePickRadius)) {
        ShapeItem* item = ItemOf(collider);
        // The attacker's own collider lies inside the circle at distance zero and would win every
        // time if it were not skipped.
        if (item == nullptr || item == &attacker || item->isDestroyed || item->root.Get() == nullptr) {
            continue;
        }
        const glm::vec3 offset = item->root.Get()->GetTransform().Position() - from;
        // The squared distance: it ranks the shapes the same way and saves the square root. On a
        // tie the shape found first stays.
        const float distance = glm::dot(offset, offset);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = item;
        }
    }
    return best;
}

// After the fourth step the index is 4, past the end of the list, and no pair is correct any more.
bool Level98::IsCorrectStep(ShapeType attacker, ShapeType target) const {
    if (_stepIndex < 0 || _stepIndex >= static_cast<int>(_requiredSteps.size())) {
        return false;
    }
    const Step& step = _requiredSteps[static_cast<size_t>(_stepIndex)];
    return step.first == attacker && step.second == target;
}

bool Level98::IsLastTwoSquaresScenario(const ShapeItem& attacker, const ShapeItem& target) const {
    if (attacker.type != ShapeType::Square || target.type != ShapeType::Square) {
        return false;
    }
    for (const ShapeItem& item : items) {
        // Compares addresses, so both arguments must be elements of `items` and not copies.
        if (!item.isDestroyed && &item != &attacker && &item != &target) {
            return false;
        }
    }
    return true;
}

// The order of the checks matters: no target, then the last two squares, then a pair that does not
// beat, then the due step. What remains is a pair that beats but is not due, and that alone costs
// the player the progress made.
void Level98::HandleRelease(ShapeItem& attacker) {
    if (_locked || attacker.isDestroyed) {
        return;
    }
    ShapeItem* target = PickTargetByPhysics(attacker);
    if (target == nullptr) {
        ReturnToInitialImmediate(attacker);
        return;
    }
    // Must come before Beats, which would send two squares home. The four steps knock out
    // pentagon, hexagon, circle and triangle, so the squares are alone when the index is 4.
    if (IsLastTwoSquaresScenario(attacker, *target)) {
        if (_stepIndex == static_cast<int>(_requiredSteps.size())) {
            DestroyItem(attacker);
            DestroyItem(*target);
            CheckWin();
        } else {
            TriggerWrongOrderFail(attacker, *target);
        }
        return;
    }
    // A harmless mistake: both shapes go home, and neither the step nor the lock changes.
    if (!Beats(attacker.type, target->type)) {
        ReturnToInitialImmediate(attacker);
        ReturnToInitialImmediate(*target);
        return;
    }
    if (IsCorrectStep(attacker.type, target->type)) {
        PlayHitFx(attacker, *target);
        DestroyItem(*target);
        ReturnToInitialImmediate(attacker);
        ++_stepIndex;
        CheckWin();
        return;
    }
    TriggerWrongOrderFail(attacker, *target);
}

void Level98::PlayHitFx(ShapeItem& attacker, ShapeItem& target) {
    for (ShapeItem* item : {&attacker, &target}) {
        if (AnimationTrigger* ring = item->hitRing.Get()) {
            ring->TriggerAnimation();
        }
    }
}

// Glides home over returnDuration, despite the name. Knocked-out shapes are left where they are,
// so the reset has to clear their flag before calling this.
void Level98::ReturnToInitialImmediate(ShapeItem& item) {
    Engine::SceneObject* root = item.root.Get();
    if (item.isDestroyed || root == nullptr) {
        return;
    }
    Engine::Transform& transform = root->GetTransform();
    // Stops a move still running on this transform, so two tweens do not pull it to different
    // places.
    Engine::Tweens::Kill(transform);
    Engine::TransformTweens::Move(transform, item.initialPos, item.returnDuration)
        .SetEase(Engine::Ease::OutQuad);
    Engine::TransformTweens::RotateQuaternion(transform, item.initialRot, item.returnDuration)
        .SetEase(Engine::Ease::OutQuad);
}

// Hides the shape through its effects and switches it off, but deletes nothing. The flag makes a
// second call do nothing, so sound and haptic come once for each knock-out.
void Level98::DestroyItem(ShapeItem& item) {
    if (item.isDestroyed || item.root.Get() == nullptr) {
        return;
    }
    item.isDestroyed = true;
    item.SetInteractable(false);
    for (const Engine::Ref<AnimationTrigger>& fx : item.destroyFXs) {
        if (AnimationTrigger* alive = fx.Get()) {
            alive->TriggerAnimation();
        }
    }
    if (Tools::TraceMaker* trace = item.TraceMaker.Get()) {
        trace->SetEnabled(false);
    }
    Kit::PlaySoundOnce(poof_Explosion_Pop_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level98::CheckWin() {
    if (_locked) {
        return;
    }
    for (const ShapeItem& item : items) {
        if (!item.isDestroyed) {
            return;
        }
    }
    Win(winColorDelay, winDelay);
}

// Shows the target as knocked out without setting isDestroyed, and leaves _stepIndex alone until
// the reset. Lock and colliders go off first, so nothing can be dragged during the wait.
void Level98::TriggerWrongOrderFail(ShapeItem& attacker, ShapeItem& target) {
    if (_locked) {
        return;
    }
    _locked = true;
    SetAllInteractable(false);
    if (!target.isDestroyed) {
        for (const Engine::Ref<AnimationTrigger>& fx : target.destroyFXs) {
            if (AnimationTrigger* alive = fx.Get()) {
                alive->TriggerAnimation();
            }
        }
    }
    ReturnToInitialImmediate(attacker);
    if (AnimationTrigger* ring = attacker.hitRing.Get()) {
        ring->TriggerAnimation();
    }
    if (AnimationTrigger* ring = target.hitRing.Get()) {
        ring->TriggerAnimation();
    }
    if (Tools::TraceMaker* trace = target.TraceMaker.Get()) {
        trace->SetEnabled(false);
    }
    KillPendingReset();
    // ResetAllItems does not switch draggers and colliders back on, so SetAllInteractable has to
    // follow it.
    _wrongOrderResetTween = Engine::Tweens::DelayedCall(wrongOrderResetDelay, [this] {
                                ResetAllItems();
                                _stepIndex = 0;
                                _locked = false;
                                SetAllInteractable(true);
                            }).SetTarget(*this);
    Kit::PlaySoundOnce(poof_Explosion_Pop_SFX);
    PlayHaptic(HapticPresetType::RigidImpact);
}

void Level98::ResetAllItems() {
    for (ShapeItem& item : items) {
        // Cleared first, because ReturnToInitialImmediate skips a shape whose flag is set.
        item.isDestroyed = false;
        Engine::SceneObject* root = item.root.Get();
        if (root == nullptr) {
            continue;
        }
        ReturnToInitialImmediate(item);
        root->SetActive(true);
        if (Tools::AutoColorTween* color = item.ShapeColorTween.Get()) {
            // Played backward, the tween runs from clear to the shape's own colour and so undoes
            // the fade of the knock-out.
            color->PlayColorTweenBackward(true, -1.0f);
        }
        if (Tools::TraceMaker* trace = item.TraceMaker.Get()) {
            trace->SetEnabled(true);
        }
    }
    Kit::PlaySoundOnce(switch_Turn_SFX);
}

void Level98::SetAllInteractable(bool on) {
    for (ShapeItem& item : items) {
        item.SetInteractable(on);
    }
}

}  // namespace Plumwick::Levels
