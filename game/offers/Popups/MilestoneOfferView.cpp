/*
 * Registers the cancel trigger, initializes the cell if one is set, then starts the in-animations.
 */
#include "game/offers/Popups/MilestoneOfferView.h"

#include "game/economy/IAPCell.h"

namespace Plumwick {

void MilestoneOfferView::OnInitialized() {
    RegisterCancelTrigger();
    if (IAPCell* cell = activeIAPCell.Get()) {
        cell->Initialize();
    }
    PlayInAnimations();
}

}  // namespace Plumwick
