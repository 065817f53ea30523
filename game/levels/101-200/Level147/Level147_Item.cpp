/*
 * Turns the end of a drag into a swap or a slide back, using the target slot that the slots'
 * triggers set on the tile while it is dragged.
 */
#include "game/levels/101-200/Level147/Level147_Item.h"

#include "game/levels/101-200/Level147/Level147_Slot.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level147_Item::Awake() {
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->onDragEnded.Subscribe(*this, &Level147_Item::OnDrop);
    }
}

void Level147_Item::OnDrop() {
    Level147_Slot* target = _targetSlot.Get();
    // A tile resting over its own slot has that slot as target, so it must not count as a swap.
    if (target != nullptr && target != _currentSlot.Get()) {
        target->SwapItems(*this);
    } else if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->ResetPosition();
    }
    // Cleared after either outcome, so that the next drag cannot act on an old target.
    _targetSlot = nullptr;
}

void Level147_Item::Lock() {
    _locked = true;
    if (Tools::Dragger* dragger = _dragger.Get()) {
        dragger->isActive = false;
    }
}

}  // namespace Plumwick::Levels
