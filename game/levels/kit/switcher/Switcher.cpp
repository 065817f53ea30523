/*
 * Connects items and places into one puzzle. Start hands each place its starting item, after which
 * places and items trade among themselves and report through shared static events. A change of
 * items gives haptics and a notice; a release checks the order and, when it is right, reports it
 * and locks the draggers.
 */
#include "game/levels/kit/switcher/Switcher.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "game/common/Managers/HapticManager.h"
#include "game/levels/framework/LevelHaptics.h"
#include "game/levels/kit/drag/Dragger.h"
#include "game/levels/kit/switcher/SwitcherItem.h"
#include "game/levels/kit/switcher/SwitcherPlace.h"

namespace Plumwick::Tools {

void Switcher::OnEnable() {
    ListenWhileEnabled(SwitcherItem::OnItemReleased, &Switcher::OnItemReleased);
    ListenWhileEnabled(SwitcherPlace::OnItemsChanged, &Switcher::OnItemsChanged);
}

void Switcher::Start() {
    if (switcherItems.size() != switcherPlaces.size() ||
        correctSwitcherItemsOrder.size() != switcherPlaces.size()) {
        // Scene content error: only the places that have a starting item take part.
        Engine::Log::Error("Switcher " + Name() +
                           ": switcherPlaces, switcherItems and correctSwitcherItemsOrder " +
                           "must have the same length (" + std::to_string(switcherPlaces.size()) + ", " +
                           std::to_string(switcherItems.size()) + ", " +
                           std::to_string(correctSwitcherItemsOrder.size()) + ").");
    }
    // With 4 places and 3 items, places 0 to 2 are initialized and the fourth gets no item.
    const size_t count = std::min(switcherPlaces.size(), switcherItems.size());
    for (size_t i = 0; i < count; ++i) {
        SwitcherPlace* place = switcherPlaces[i].Get();
        SwitcherItem* item = switcherItems[i].Get();
        if (place != nullptr && item != nullptr) {
            place->Initialize(*item, switcherChangeType);
        }
    }
}

bool Switcher::AreItemPlacesCorrect() const {
    // Lists of different length can never count as solved, which also keeps the index below within
    // the order list.
    if (correctSwitcherItemsOrder.size() != switcherPlaces.size()) {
        return false;
    }
    for (size_t i = 0; i < switcherPlaces.size(); ++i) {
        const SwitcherPlace* place = switcherPlaces[i].Get();
        if (place == nullptr || place->SwitcherItem() != correctSwitcherItemsOrder[i].Get()) {
            return false;
        }
    }
    return true;
}

// Only announces the switch. The order is judged on release, so with OnTriggerEnter a right order
// merely passed through during a drag does not finish the level.
void Switcher::OnItemsChanged() {
    if (useHapticEffect) {
        Levels::PlayHaptic(HapticPresetType::Selection);
    }
    onItemsSwitched.Invoke();
}

void Switcher::OnItemReleased() {
    if (!AreItemPlacesCorrect()) {
        return;
    }
    // Listeners run before the draggers are switched off, so they still find the items unlocked.
    onItemPlacesAreCorrected.Invoke();
    for (const Engine::Ref<SwitcherItem>& item : switcherItems) {
        if (SwitcherItem* locked = item.Get()) {
            if (Dragger* itemDragger = locked->dragger.Get()) {
                itemDragger->isActive = false;
            }
        }
    }
}

}  // namespace Plumwick::Tools
