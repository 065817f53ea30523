#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "game/offers/FailOfferService.h"

namespace Plumwick::Offers {

// Hands over the bought fail offer's goods to the level in play at the time of the grant, and keeps
// its free skips per level in the progression record. Every operation logs its failure under its
// own name and never faults. A free skip is not spent while a hand-over runs, so one stored twice
// across a kill cannot be used in between.
class FailOfferRewardService final {
public:
    FailOfferRewardService() = delete;
    // False when the level has no entry, or when the record cannot be read (the failure is logged).
    static Engine::Task<bool> HasFreeSkipForLevelAsync(int32_t levelNo);
    // Clears the level's free-skip flag and saves the record; a level without an entry is left alone.
    static Engine::Task<> ConsumeFreeSkipForLevelAsync(int32_t levelNo);

    // FreeHint unlocks every hint not yet unlocked, FreeSkip grants a free skip; another value is
    // warned about and grants nothing.
    static Engine::Task<> ApplyRewardAsync(FailOfferType offerType);
    // Unlocks the hints after the unlocked count, in order, and refreshes an open hint panel.
    static Engine::Task<> ApplyFreeHintAsync();
    // Sets the free-skip flag of the current level number (creating its entry); nothing while no
    // level number is known.
    static Engine::Task<> GrantFreeSkipForCurrentLevelAsync();

    // The purchase layer's hand-over of the pending claim: its goods go to the level in play, or,
    // with none in play, to the level the claim names (kept in the claim before they are applied,
    // so a kill and a second hand-over reach the same level); then the kept claim is cleared. Both
    // goods are idempotent, so a hand-over repeated after a kill stores them once. False when they
    // could not be stored: the claim is pending again, for the order's next delivery.
    static Engine::Task<bool> HandOverPendingClaimAsync();
};

}  // namespace Plumwick::Offers
