#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "game/offers/FailOfferService.h"

namespace Plumwick::Offers {

// The fail offer's free skips, kept per level in the progression record.
class FailOfferRewardService final {
public:
    FailOfferRewardService() = delete;
    // False when the level has no entry, or when the record cannot be read (the failure is logged).
    static Engine::Task<bool> HasFreeSkipForLevelAsync(int32_t levelNo);
    // Clears the level's free-skip flag and saves the record; a level without an entry is left alone.
    static Engine::Task<> ConsumeFreeSkipForLevelAsync(int32_t levelNo);

    // The bought fail offer's reward for the level being played: FreeHint unlocks every hint not yet
    // unlocked, FreeSkip grants a free skip. Never faults; errors are logged.
    static Engine::Task<> ApplyRewardAsync(FailOfferType offerType);
    // How many hints a level id has; until the hint content is handed over, FreeHint has no hints
    // to unlock and says so in a warning.
    static void SetHintCountProvider(std::function<int32_t(const std::string& levelId)> provider);
};

}  // namespace Plumwick::Offers
