#pragma once

#include <cstdint>

namespace Plumwick::Offers {

// Until the offers land there is no level-end offer to schedule.
class LevelEndOfferService final {
public:
    LevelEndOfferService() = delete;
    // Schedules the level-end offer for the next level number; fire-and-forget.
    static void DeferToNextEligibleLevel(int32_t) {}
};

}  // namespace Plumwick::Offers
