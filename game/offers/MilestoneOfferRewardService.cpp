/*
 * Writes the claim to the log with the offer type as a number, 0 for AdsPack, and returns a
 * completed task.
 */
#include "game/offers/MilestoneOfferRewardService.h"

#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

Engine::Task<> MilestoneOfferRewardService::ApplyRewardAsync(MilestoneOfferType offerType) {
    LogOfferClaimed("Milestone Offer", "MilestoneOfferType", static_cast<int32_t>(offerType));
    return Engine::Task<>::CompletedTask();
}

}  // namespace Plumwick::Offers
