#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

enum class LevelEndOfferType { AdsPack = 0, CoinPack = 1 };
// Numbered the other way round from the milestone offer's layouts.
enum class LevelEndOfferUIType { BottomLayout = 0, CenterPopup = 1 };

// Whether the level-end offer is due at a level end: every Interval levels until it is first shown,
// then from the level its last show (or a deferral) scheduled. The schedule is kept in the
// monetization record. Never throws to the game. Main thread.
class LevelEndOfferService final {
public:
    LevelEndOfferService() = delete;

    // Enabled, within the level range, due, and fewer coins than the threshold; a fail offer shown
    // during the level instead defers the offer to the next level end (and answers false).
    static Engine::Task<bool> CanShowAsync(int32_t levelNo);
    // CoinPack for a player who removed advertisements, else AdsPack.
    static Engine::Task<LevelEndOfferType> GetOfferTypeAsync();
    static LevelEndOfferUIType GetUIType();
    // Schedules the next show Interval levels on; runs on by itself.
    static void MarkShown(int32_t levelNo);
    // Schedules the offer for the next level end; runs on by itself.
    static void DeferToNextEligibleLevel(int32_t currentLevelNo);
    static bool PassesInterval(int32_t levelNo, int32_t interval);

    // Tests only: the configuration of a new process.
    static void ResetForTests();

private:
    static Engine::Task<> MarkShownAsync(int32_t levelNo);
    static Engine::Task<> DeferToNextEligibleLevelAsync(int32_t currentLevelNo);
    static Engine::Task<bool> IsDueLevelAsync(int32_t levelNo, int32_t interval);
    static Engine::Task<int32_t> GetNextScheduledLevelNoAsync();
    static Engine::Task<> SetNextScheduledLevelNoAsync(int32_t value);
};

}  // namespace Plumwick::Offers
