/*
 * Hands the shared show template this offer's service and popup types, its two name strings, the
 * level number and the UI manager member for the popup.
 */
#include "game/offers/MilestoneOfferManager.h"

#include "game/offers/MilestoneOfferService.h"
#include "game/offers/OfferShowStep.h"
#include "game/offers/Popups/MilestoneOfferPopupController.h"

namespace Plumwick::Offers {

Engine::Task<bool> MilestoneOfferManager::TryShowAsync(int32_t levelNo) {
    return TryShowOfferAsync<MilestoneOfferService, MilestoneOfferPopupController>(
        "MilestoneOfferManager", "milestone_offer", levelNo, &UIManager::MilestoneOfferPopupController);
}

}  // namespace Plumwick::Offers
