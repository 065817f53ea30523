#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// The milestone offer's show step, asked by the level flow at a level end before the level-end offer.
class MilestoneOfferManager final {
public:
    MilestoneOfferManager() = delete;
    // True when the offer went on screen (it does not wait for the player); only then is the show
    // reported and its window started. A failure is logged and answers false.
    static Engine::Task<bool> TryShowAsync(int32_t levelNo);
};

}  // namespace Plumwick::Offers
