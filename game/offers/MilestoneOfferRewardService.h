#pragma once

#include "engine/async/Task.h"
#include "game/offers/MilestoneOfferService.h"

namespace Plumwick::Offers {

// The milestone offer popup's claim step. Its goods are the store product of the offer's shop cell
// and come through the purchase layer, so this only logs the claim.
class MilestoneOfferRewardService final {
public:
    MilestoneOfferRewardService() = delete;
    static Engine::Task<> ApplyRewardAsync(MilestoneOfferType offerType);
};

}  // namespace Plumwick::Offers
