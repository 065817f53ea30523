/*
 * Binds the shared show step to the level-end offer, supplying its service, popup controller,
 * names and popup getter; the level number passes through unchanged.
 */
#include "game/offers/LevelEndOfferManager.h"

#include "game/offers/LevelEndOfferService.h"
#include "game/offers/OfferShowStep.h"
#include "game/offers/Popups/LevelEndOfferPopupController.h"

namespace Plumwick::Offers {

Engine::Task<bool> LevelEndOfferManager::TryShowAsync(int32_t levelNo) {
    return TryShowOfferAsync<LevelEndOfferService, LevelEndOfferPopupController>(
        "LevelEndOfferManager", "level_end_offer", levelNo, &UIManager::LevelEndOfferPopupController);
}

}  // namespace Plumwick::Offers
