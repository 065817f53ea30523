/*
 * Seats the starting tiles in their slots, then reruns the win check after every swap a slot
 * reports. The check reads the slots' bookkeeping, not tile positions, so the win falls while the
 * last two tiles are still gliding.
 */
#include "game/levels/101-200/Level147/Level147.h"

#include <algorithm>

#include "core/Animations/AnimationTrigger.h"
#include "game/levels/101-200/Level147/Level147_Item.h"
#include "game/levels/101-200/Level147/Level147_Slot.h"
#include "game/levels/kit/drag/Dragger.h"

namespace Plumwick::Levels {

void Level147::Start() {
    const size_t pairs = std::min(slots.size(), items.size());
    for (size_t i = 0; i < pairs; ++i) {
        Level147_Slot* slot = slots[i].Get();
        Level147_Item* item = items[i].Get();
        // An index with an empty reference on either side stays unpaired and gets no subscription.
        if (slot == nullptr || item == nullptr) {
            continue;
        }
        slot->Initialize(*item);
        slot->OnRequestCheckWin().Subscribe(*this, &Level147::CheckWin);
    }
}

void Level147::CheckWin() {
    if (_isFinished) {
        return;
    }
    const bool solved = std::all_of(slots.begin(), slots.end(), [](const Engine::Ref<Level147_Slot>& slot) {
        return slot.Get() != nullptr && slot->IsCorrect();
    });
    if (!solved) {
        return;
    }
    _isFinished = true;
    if (AnimationTrigger* outline = _outlineAnimation.Get()) {
        outline->TriggerAnimation();
    }
    // SwapItems has already started both glides, and their callbacks read the lock on arrival, so
    // the last two tiles stay undraggable too.
    for (const Engine::Ref<Level147_Item>& item : items) {
        if (Level147_Item* tile = item.Get()) {
            tile->Lock();
        }
    }
    Win(1.0f, 2.5f);
}

}  // namespace Plumwick::Levels
