#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// Until the offers land it answers as a service that allows no offer at this level.
class MilestoneOfferManager final {
public:
    MilestoneOfferManager() = delete;
    // Whether the milestone offer was shown.
    static Engine::Task<bool> TryShowAsync(int32_t) { return Engine::Task<bool>::FromResult(false); }
};

}  // namespace Plumwick::Offers
