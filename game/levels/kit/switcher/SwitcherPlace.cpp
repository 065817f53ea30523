/*
 * Keeps two links in step, from a place to its item and from the item back to its place, while
 * items trade slots. Trigger events reach the two handlers, which filter them through
 * ForeignActiveItem. In release mode they mark the item as candidate or free; otherwise an item
 * that enters while dragged is switched at once. Awake has to run before Initialize, because
 * listening needs the emitter found there.
 */
#include "game/levels/kit/switcher/SwitcherPlace.h"

#include <glm/vec3.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Tools {

Tools::SwitcherItem* SwitcherPlace::SwitcherItem() const {
    return _switcherItem.Get();
}

Tools::SwitcherItem* SwitcherPlace::OtherInsideItem() const {
    return _otherInsideItem.Get();
}

void SwitcherPlace::Awake() {
    triggerEmitter = GetComponent<TriggerEmitter>();
}

void SwitcherPlace::Initialize(Tools::SwitcherItem& initialItem, SwitcherChangeType switcherChangeType) {
    changeType = switcherChangeType;
    TakeItem(initialItem);
    initialItem.Initialize(switcherChangeType);
    // Listened to once, so a second Initialize never doubles a handler.
    TriggerEmitter* emitter = triggerEmitter.Get();
    // Without an emitter the flag stays false, so a later Initialize can still subscribe.
    if (emitter != nullptr && !_listening) {
        _listening = true;
        Listen(emitter->onTriggerEnter2D, &SwitcherPlace::OnItemEntered);
        Listen(emitter->onTriggerExit2D, &SwitcherPlace::OnItemExited);
    }
}

void SwitcherPlace::TakeItem(Tools::SwitcherItem& item) {
    _switcherItem = &item;
    item.SetSwitcherPlace(*this);
}

Tools::SwitcherItem* SwitcherPlace::ForeignActiveItem(Engine::Collider2D& other) const {
    auto* item = other.GetSceneObject().GetComponent<Tools::SwitcherItem>();
    // An item that has no place yet passes as foreign; SwitchItems returns early for it.
    if (item == nullptr || item->SwitcherPlace() == this) {
        return nullptr;
    }
    const Dragger* itemDragger = item->dragger.Get();
    // GlideTo clears isActive, so an item that crosses other places during its glide is ignored.
    return itemDragger != nullptr && itemDragger->isActive ? item : nullptr;
}

void SwitcherPlace::OnItemEntered(Engine::Collider2D& other) {
    Tools::SwitcherItem* item = ForeignActiveItem(other);
    if (item == nullptr) {
        return;
    }
    if (changeType == SwitcherChangeType::OnRelease) {
        _otherInsideItem = item;
        item->SetAsCandidate(*this);
    } else if (item->dragger->IsDragging()) {
        SwitchItems(*item);
    }
}

void SwitcherPlace::OnItemExited(Engine::Collider2D& other) {
    if (changeType != SwitcherChangeType::OnRelease) {
        return;
    }
    Tools::SwitcherItem* item = ForeignActiveItem(other);
    // If A enters and then B, the field holds B, so A leaving changes nothing here.
    if (item == nullptr || item != _otherInsideItem.Get()) {
        return;
    }
    item->SetAsFree(*this);
    _otherInsideItem = nullptr;
}

void SwitcherPlace::GlideTo(Tools::SwitcherItem& item, const SwitcherPlace& place) {
    Engine::Transform& transform = item.GetTransform();
    const glm::vec3 placePosition = place.GetTransform().Position();
    // The item keeps its own z: from z -2 to a place at (3, 1, 0) it ends at (3, 1, -2).
    const glm::vec3 end{placePosition.x, placePosition.y, transform.Position().z};
    Dragger* itemDragger = item.dragger.Get();
    if (itemDragger != nullptr) {
        itemDragger->isActive = false;
    }
    // The callback runs after the glide, so it holds a Ref and asks it again instead of keeping a
    // raw pointer.
    const Engine::Ref<Dragger> draggerRef(itemDragger);
    Engine::TransformTweens::Move(transform, end, SWITCH_DURATION)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([draggerRef] {
            if (Dragger* arrived = draggerRef.Get()) {
                arrived->isActive = true;
                arrived->UpdateAutoResetPosition();
            }
        });
}

void SwitcherPlace::SwitchItems(Tools::SwitcherItem& otherItem) {
    Tools::SwitcherPlace* otherPlace = otherItem.SwitcherPlace();
    // Both old links are read before TakeItem overwrites them. If this place holds A and the other
    // holds B, the other ends with A and this one with B.
    Tools::SwitcherItem* oldItem = _switcherItem.Get();
    if (otherPlace == nullptr || oldItem == nullptr) {
        return;
    }

    GlideTo(*oldItem, *otherPlace);
    if (changeType == SwitcherChangeType::OnTriggerEnter) {
        // Still under the finger: its release glides it here.
        if (Dragger* held = otherItem.dragger.Get()) {
            const glm::vec3 placePosition = GetTransform().Position();
            held->UpdateAutoResetPosition(
                glm::vec3{placePosition.x, placePosition.y, otherItem.GetTransform().Position().z});
        }
    } else {
        GlideTo(otherItem, *this);
    }

    otherPlace->TakeItem(*oldItem);
    TakeItem(otherItem);
    // Listeners see the new links, but the glides have just begun, so item positions still lag
    // behind.
    OnItemsChanged.Invoke();
}

}  // namespace Plumwick::Tools
