/*
 * Keeps which tile lies in which slot and moves the tiles to match. Trigger events mark the slot a
 * tile is over, the tile's drop calls SwapItems on it, and SwapItems updates the links at once,
 * starts two glides and then raises the win check. Slot and tile point at each other, and both
 * ends must change together.
 */
#include "game/levels/101-200/Level147/Level147_Slot.h"

#include <functional>
#include <utility>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/101-200/Level147/Level147_Item.h"
#include "game/levels/kit/LevelSound.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/trigger/TriggerEmitter.h"

namespace Plumwick::Levels {
namespace {

// The tile goes under the slot and glides onto it, not draggable until it is there; then its
// dragger returns it to this slot. `arrived` runs at the end.
void MoveInto(Level147_Item& item, Level147_Slot& slot, std::function<void()> arrived = nullptr) {
    Engine::Transform& transform = item.GetTransform();
    transform.SetParent(&slot.GetTransform(), true);
    if (Tools::Dragger* dragger = item.Dragger()) {
        dragger->isActive = false;
    }
    // The callback runs after the glide, so it holds references it can test instead of raw
    // pointers to objects that may be gone.
    const Engine::Ref<Level147_Item> tile(&item);
    const Engine::Ref<Level147_Slot> place(&slot);
    Engine::TransformTweens::LocalMove(transform, {0.0f, 0.0f, 0.0f}, Level147_Slot::SWAP_SECONDS)
        .OnComplete([tile, place, arrived = std::move(arrived)] {
            Level147_Item* moved = tile.Get();
            Level147_Slot* home = place.Get();
            if (moved != nullptr && moved->Dragger() != nullptr && home != nullptr) {
                // A tile locked during its glide, as in the winning swap, stays undraggable on
                // arrival.
                moved->Dragger()->isActive = !moved->IsLocked();
                moved->Dragger()->UpdateAutoResetPosition(home->GetTransform().Position());
            }
            if (arrived) {
                arrived();
            }
        });
}

}  // namespace

// Unlike a swap, this places the tile without a glide and raises no win check.
void Level147_Slot::Initialize(Level147_Item& item) {
    _currentItem = &item;
    item.SetCurrentSlot(this);
    Engine::Transform& transform = item.GetTransform();
    transform.SetParent(&GetTransform(), true);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (Tools::Dragger* dragger = item.Dragger()) {
        dragger->UpdateAutoResetPosition(GetTransform().Position());
    }
    if (Tools::TriggerEmitter* trigger = _trigger.Get()) {
        trigger->onTriggerStay2D.Subscribe(*this, &Level147_Slot::OnTileStays);
        trigger->onTriggerExit2D.Subscribe(*this, &Level147_Slot::OnTileLeaves);
    }
}

void Level147_Slot::OnTileStays(Engine::Collider2D& other) {
    if (Level147_Item* item = other.GetSceneObject().GetComponent<Level147_Item>()) {
        // Repeated while the tile stays, so over two slots the last one to report becomes the
        // target.
        item->SetTargetSlot(this);
    }
}

void Level147_Slot::OnTileLeaves(Engine::Collider2D& other) {
    Level147_Item* item = other.GetSceneObject().GetComponent<Level147_Item>();
    // A tile may already have the next slot as target when it leaves this one; clearing without
    // this test would lose that target.
    if (item != nullptr && item->TargetSlot() == this) {
        item->SetTargetSlot(nullptr);
    }
}

void Level147_Slot::SwapItems(Level147_Item& incoming) {
    Level147_Slot* oldSlot = incoming.CurrentSlot();
    // Read before the next line overwrites it. For a tile from slot 4 dropped on slot 0, slot 0
    // takes that tile, slot 4 takes the one read here, and both tiles get their new slot.
    Level147_Item* mine = _currentItem.Get();
    _currentItem = &incoming;
    incoming.SetCurrentSlot(this);
    if (oldSlot != nullptr) {
        oldSlot->SetCurrentItem(mine);
    }
    if (mine != nullptr) {
        mine->SetCurrentSlot(oldSlot);
    }
    MoveInto(incoming, *this);
    if (mine != nullptr && oldSlot != nullptr) {
        const std::string whoosh = Move_Whoosh_Short;
        // Only the displaced tile gets the sound, so a swap whooshes once. The name is captured by
        // value and does not depend on this slot later.
        MoveInto(*mine, *oldSlot, [whoosh] { Kit::PlaySoundOnce(whoosh); });
    }
    // Comes last: the listener reads every slot's tile, and a lock set by it has to follow the
    // start of the glides.
    _onRequestCheckWin.Invoke();
}

bool Level147_Slot::IsCorrect() const {
    const Level147_Item* item = _currentItem.Get();
    return item != nullptr && item->PatternType() == _requiredType;
}

}  // namespace Plumwick::Levels
