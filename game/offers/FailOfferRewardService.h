#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

// The fail offer's free skips, kept per level in the progression record.
class FailOfferRewardService final {
public:
    FailOfferRewardService() = delete;
    // False when the level has no entry, or when the record cannot be read (the failure is logged).
    static Engine::Task<bool> HasFreeSkipForLevelAsync(int32_t levelNo);
    // Clears the level's free-skip flag and saves the record; a level without an entry is left alone.
    static Engine::Task<> ConsumeFreeSkipForLevelAsync(int32_t levelNo);
};

}  // namespace Plumwick::Offers
