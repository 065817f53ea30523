/*
 * Turns the drag and trigger events of one shape into a remembered slot and a single release
 * event. Entering and leaving slot areas keeps _currentSlot up to date during a drag, and the end
 * of the drag raises onReleased, whose listener reads that slot. The listener then answers with
 * MoveToPosition for a new place or ResetToLastPos for the old one.
 */
#include "game/levels/201-300/Level203/Level203Item.h"

#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/201-300/Level203/Level203Slot.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trace/TraceMaker.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {

void Level203Item::Initialize(Level203::ColumnSide columnSide) {
    side = columnSide;
    if (Tools::TraceMaker* trace = traceMaker.Get()) {
        trace->Deactivate();
    }
    if (Tools::TriggerEmitter* emitter = triggerEmitter.Get()) {
        // Old listeners are dropped before subscribing, so calling Initialize again does not
        // double the events.
        emitter->onTriggerEnter2D.RemoveAllListeners();
        emitter->onTriggerExit2D.RemoveAllListeners();
        emitter->onTriggerEnter2D.Subscribe([this](Engine::Collider2D& other) { OnSlotEnter(other); });
        emitter->onTriggerExit2D.Subscribe([this](Engine::Collider2D& other) { OnSlotExit(other); });
    }
    Tools::Dragger* drag = dragger.Get();
    if (drag == nullptr) {
        return;
    }
    drag->autoResetPositionOnRelease = false;
    drag->isBoundDrag = true;
    drag->onDragStarted.RemoveAllListeners();
    drag->onDragEnded.RemoveAllListeners();
    drag->onDragStarted.Subscribe([this] {
        if (Tools::TraceMaker* trace = traceMaker.Get()) {
            trace->Activate();
        }
    });
    drag->onDragEnded.Subscribe([this] {
        if (Tools::TraceMaker* trace = traceMaker.Get()) {
            trace->Deactivate();
        }
        onReleased.Invoke(*this);
    });
    // The home is taken from where the item stands now, so the caller has to place it first.
    drag->UpdateAutoResetPosition(GetTransform().Position());
}

void Level203Item::MoveToPosition(const glm::vec3& target, float duration, std::function<void()> callback) {
    Engine::TransformTweens::Move(GetTransform(), target, duration)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([this, target, callback = std::move(callback)] {
            if (Tools::Dragger* drag = dragger.Get()) {
                drag->UpdateAutoResetPosition(target);
            }
            // An empty callback is allowed; ResetLevel passes nullptr.
            if (callback) {
                callback();
            }
        });
}

void Level203Item::ResetToLastPos() {
    if (Tools::Dragger* drag = dragger.Get()) {
        drag->ResetPosition();
    }
}

void Level203Item::OnSlotEnter(Engine::Collider2D& other) {
    // Colliders without a slot component, such as other shapes, are ignored. The latest slot
    // entered replaces the earlier one.
    if (Level203Slot* slot = other.GetSceneObject().GetComponent<Level203Slot>()) {
        _currentSlot = slot;
    }
}

void Level203Item::OnSlotExit(Engine::Collider2D& other) {
    // Only leaving the remembered slot clears it. If the shape enters B before it leaves A, the
    // late exit from A must not erase B.
    if (_currentSlot.Get() != nullptr && &_currentSlot->GetSceneObject() == &other.GetSceneObject()) {
        _currentSlot = nullptr;
    }
}

}  // namespace Plumwick::Levels
