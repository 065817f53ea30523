#pragma once

#include "engine/async/Task.h"
#include "game/offers/LevelEndOfferService.h"

namespace Plumwick::Offers {

// The level-end offer popup's claim step. Its goods are the store product of the offer's shop cell
// and come through the purchase layer, so this only logs the claim.
class LevelEndOfferRewardService final {
public:
    LevelEndOfferRewardService() = delete;
    static Engine::Task<> ApplyRewardAsync(LevelEndOfferType offerType);
};

}  // namespace Plumwick::Offers
