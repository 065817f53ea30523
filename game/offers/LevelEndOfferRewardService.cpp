/*
 * Logs the claimed offer type as its number, CoinPack as 1, and returns a completed task because
 * nothing is awaited.
 */
#include "game/offers/LevelEndOfferRewardService.h"

#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

Engine::Task<> LevelEndOfferRewardService::ApplyRewardAsync(LevelEndOfferType offerType) {
    LogOfferClaimed("Level End Offer", "LevelEndOfferType", static_cast<int32_t>(offerType));
    return Engine::Task<>::CompletedTask();
}

}  // namespace Plumwick::Offers
