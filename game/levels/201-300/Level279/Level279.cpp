/*
 * Counts the tagged colliders inside each slot's trigger and wins the level once no slot is empty.
 * Awake subscribes to the slot and piece events; an enter event adds the collider to its slot's
 * set and ends in CheckWin, an exit event takes it out again. The drag handlers change only a
 * piece's mass, and a collision plays the animation on the piece's first child. Once
 * _isLevelComplete is set, enter, exit and collision events change nothing more.
 */
#include "game/levels/201-300/Level279/Level279.h"

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/ExtensionMethods.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/DraggerWithPhysics.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

constexpr float MASS_BACK_SECONDS = 0.2f;
constexpr float WIN_COLOR_DELAY = 1.0f;
constexpr float WIN_DELAY = 2.0f;

}  // namespace

void Level279::Awake() {
    // The listeners keep the index, not a pointer to the slot, so they still find it if the
    // vector's storage moves. The order of _slots must not change afterwards.
    for (size_t i = 0; i < _slots.size(); ++i) {
        TriggerSlot& slot = _slots[i];
        if (Tools::TriggerEmitter* emitter = slot.triggerEmitter.Get()) {
            slot.insideColliders.clear();
            Keep(emitter->onTriggerEnter2D.Listen(
                [this, i](Engine::Collider2D& other) { HandleTriggerEnter(i, other); }));
            Keep(emitter->onTriggerExit2D.Listen(
                [this, i](Engine::Collider2D& other) { HandleTriggerExit(i, other); }));
        }
    }
    for (size_t i = 0; i < _dragItems.size(); ++i) {
        DragItem& item = _dragItems[i];
        if (Tools::DraggerWithPhysics* dragger = item.dragger.Get();
            dragger != nullptr && item.rb.Get() != nullptr) {
            Keep(dragger->onDragStarted.Listen([this, i] { OnDragStart(i); }));
            Keep(dragger->onDragEnded.Listen([this, i] { OnDragEnd(i); }));
        }
        if (Tools::TriggerEmitter* emitter = item.triggerEmitter.Get()) {
            Keep(emitter->onCollisionEnter2D.Listen([this, i](const Engine::Collision2D&) {
                if (!_isLevelComplete) {
                    TriggerAnimationOnChild0(i);
                }
            }));
        }
    }
}

bool Level279::IsValidCollider(const Engine::Collider2D& other) const {
    return other.GetSceneObject().CompareTag(_requiredTag);
}

void Level279::HandleTriggerEnter(size_t slot, Engine::Collider2D& other) {
    if (_isLevelComplete || !IsValidCollider(other) || slot >= _slots.size()) {
        return;
    }
    Kit::PlaySoundOnce(chess);
    PlayHaptic(HapticPresetType::LightImpact);
    // One piece over four slots goes into four sets, and a second enter of the same collider
    // leaves its set unchanged.
    _slots[slot].insideColliders.insert(&other);
    CheckWin();
}

void Level279::HandleTriggerExit(size_t slot, Engine::Collider2D& other) {
    if (_isLevelComplete || !IsValidCollider(other) || slot >= _slots.size()) {
        return;
    }
    _slots[slot].insideColliders.erase(&other);
}

void Level279::OnDragStart(size_t item) {
    if (Engine::Rigidbody2D* body = _dragItems[item].rb.Get()) {
        body->SetMass(_massWhileDragging);
    }
}

void Level279::OnDragEnd(size_t item) {
    // The mass comes back 0.2 seconds after the release. The body is looked up again at that point
    // because it may be gone by then.
    ExtensionMethods::WaitAndDo(*this, MASS_BACK_SECONDS, [this, item] {
        if (Engine::Rigidbody2D* body = _dragItems[item].rb.Get()) {
            body->SetMass(_massAfterDrag);
        }
    });
}

void Level279::TriggerAnimationOnChild0(size_t item) const {
    const Engine::Transform* root = _dragItems[item].root.Get();
    if (root == nullptr || root->ChildCount() == 0) {
        return;
    }
    if (AnimationTrigger* animation = root->GetChild(0).GetSceneObject().GetComponent<AnimationTrigger>()) {
        animation->TriggerAnimation();
    }
}

void Level279::TriggerAnimationForAllDraggers() const {
    for (size_t i = 0; i < _dragItems.size(); ++i) {
        TriggerAnimationOnChild0(i);
    }
}

void Level279::CheckWin() {
    // With no slots the loop below would find nothing unfilled and win at once.
    if (_slots.empty()) {
        return;
    }
    for (const TriggerSlot& slot : _slots) {
        // A slot without an emitter counts as unfilled, so it holds back the win.
        if (slot.triggerEmitter.Get() == nullptr || !slot.IsFilled()) {
            return;
        }
    }
    // Set before Win is called, so that an enter event during the win delays cannot call it again.
    _isLevelComplete = true;
    TriggerAnimationForAllDraggers();
    Win(WIN_COLOR_DELAY, WIN_DELAY);
}

}  // namespace Plumwick::Levels
