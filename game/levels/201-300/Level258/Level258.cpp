/*
 * Turns trigger contacts between draggable items into rotation steps, and the entry of the right
 * item into the final area into the win. Awake records where the items start, maps their colliders
 * to item indices and then listens to the triggers. A contact is traced back to its item through
 * that map; the item hit is turned, and the dragged one is sent back. The rotation total kept in
 * each item decides later whether it may win.
 */
#include "game/levels/201-300/Level258/Level258.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level258::Awake() {
    MainLevelBase::Awake();
    // The listeners come last because their handlers rely on the start positions, names and
    // collider map filled in here.
    CacheStartStates();
    CacheColliders();
    RegisterEvents();
    if (Engine::SceneObject* final = _finalObject.Get()) {
        final->SetActive(false);
    }
}

void Level258::CacheStartStates() {
    for (DragItem& item : _items) {
        Engine::Transform* root = item.root.Get();
        if (root == nullptr) {
            continue;
        }
        item.startPosition = root->Position();
        item.rotatedAmount = 0.0f;
        if (item.objectName.empty()) {
            item.objectName = root->GetSceneObject().Name();
        }
        // Runs before any turning, so the handlers can use rotateTarget without knowing about the
        // fallback. An item with neither a target nor a child cannot turn.
        if (item.rotateTarget.Get() == nullptr && root->ChildCount() > 0) {
            item.rotateTarget = &root->GetChild(0);
        }
    }
}

void Level258::CacheColliders() {
    _itemByCollider.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        const Engine::Transform* root = _items[i].root.Get();
        if (root == nullptr) {
            continue;
        }
        for (Engine::Collider2D* collider :
             root->GetSceneObject().GetComponentsInChildren<Engine::Collider2D>(true)) {
            // A collider found under two items stays with the earlier one, so each has a single
            // owner.
            const bool mapped =
                std::any_of(_itemByCollider.begin(), _itemByCollider.end(),
                            [collider](const auto& entry) { return entry.first.Get() == collider; });
            if (!mapped) {
                _itemByCollider.emplace_back(collider, i);
            }
        }
    }
}

void Level258::RegisterEvents() {
    for (size_t i = 0; i < _items.size(); ++i) {
        if (Tools::TriggerEmitter* emitter = _items[i].triggerEmitter.Get()) {
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { HandleItemTriggerEnter(i, other); }));
        }
    }
    if (Tools::TriggerEmitter* final = _finalTrigger.Get()) {
        Keep(final->onTriggerEnter2D.Listen(
            [this](Engine::Collider2D& other) { HandleFinalTriggerEnter(other); }));
    }
}

// Tries the map first, then walks the hierarchy, which still finds a collider that was put under
// an item after Awake. The pointer returned points into _items and holds only while that list is
// not resized.
Level258::DragItem* Level258::GetItemFromCollider(const Engine::Collider2D& collider) {
    for (const auto& [mapped, index] : _itemByCollider) {
        if (mapped.Get() == &collider) {
            return &_items[index];
        }
    }
    const Engine::Transform& transform = collider.GetSceneObject().GetTransform();
    for (DragItem& item : _items) {
        const Engine::Transform* root = item.root.Get();
        if (root != nullptr && (root == &transform || transform.IsChildOf(*root))) {
            return &item;
        }
    }
    return nullptr;
}

void Level258::HandleItemTriggerEnter(size_t own, Engine::Collider2D& other) {
    if (_won || !other.GetSceneObject().CompareTag(_customTag)) {
        return;
    }
    DragItem& item = _items[own];
    const Tools::Dragger* dragger = item.dragger.Get();
    // When two items touch, both may report it. Only the one being dragged acts, so one contact
    // turns one item, once.
    if (dragger == nullptr || !dragger->IsDragging()) {
        return;
    }
    DragItem* bumped = GetItemFromCollider(other);
    if (bumped == nullptr || bumped == &item) {
        return;
    }
    Kit::PlaySoundOnce(whoosh);
    PlayHaptic(HapticPresetType::SoftImpact);
    RotateStaticItem(*bumped);
    ReturnDraggedItem(item);
}

// The total goes 30, 60, 90 and stops there; a fourth bump turns nothing, though the caller still
// plays the sound and sends the dragged item back. The total changes at once while the picture
// takes 0.15 seconds to follow, and the win check reads the total.
void Level258::RotateStaticItem(DragItem& item) {
    Engine::Transform* target = item.rotateTarget.Get();
    if (target == nullptr || item.rotatedAmount >= _maxRotation) {
        return;
    }
    item.rotatedAmount = std::min(item.rotatedAmount + _rotateStep, _maxRotation);
    Engine::TransformTweens::LocalRotate(*target, {0.0f, 0.0f, item.rotatedAmount}, ROTATE_SECONDS,
                                         Engine::RotateMode::Fast)
        .SetEase(Engine::Ease::OutCubic);
    if (AnimationTrigger* trigger = item.rotateAnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
}

void Level258::ReturnDraggedItem(DragItem& item) {
    if (Tools::Dragger* dragger = item.dragger.Get()) {
        // The drag ends before the position is set, so the item is no longer held when it jumps
        // back.
        dragger->CancelDrag(false);
    }
    if (Engine::Transform* root = item.root.Get()) {
        root->SetPosition(item.startPosition);
    }
}

void Level258::HandleFinalTriggerEnter(Engine::Collider2D& other) {
    if (_won || !other.GetSceneObject().CompareTag(_customTag)) {
        return;
    }
    DragItem* item = GetItemFromCollider(other);
    // Judged at the moment of entry: an item at 60 degrees is turned away, and one that gets its
    // last step while already inside has to leave and enter again.
    if (item == nullptr || item->objectName != _requiredFinalObjectName ||
        item->rotatedAmount < _maxRotation) {
        return;
    }
    // Set before the objects are switched, so any further contact is ignored from here on.
    _won = true;
    if (Tools::TriggerEmitter* final = _finalTrigger.Get()) {
        final->GetSceneObject().SetActive(false);
    }
    if (Engine::Transform* root = item->root.Get()) {
        root->GetSceneObject().SetActive(false);
    }
    if (Engine::SceneObject* final = _finalObject.Get()) {
        final->SetActive(true);
    }
    if (AnimationTrigger* trigger = _finalObjectAnimationTrigger.Get()) {
        trigger->TriggerAnimation();
    }
    Kit::PlaySoundOnce(lightSwitch);
    Win(0.5f, 2.0f);
}

}  // namespace Plumwick::Levels
