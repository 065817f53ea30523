#pragma once

#include <chrono>
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Offers {

enum class MilestoneOfferType { AdsPack = 0, CoinPack = 1 };
// Numbered the other way round from the level-end offer's layouts.
enum class MilestoneOfferUIType { CenterPopup = 0, BottomLayout = 1 };

// The milestone offer: shown at the end of every Interval-th level to players short of coins, and
// visible for VisibleDurationHours from its show. The window's start is kept in UTC seconds of the
// device clock (no network time) in the monetization record, and found expired only when something
// asks. Never throws to the game. Main thread.
class MilestoneOfferService final {
public:
    MilestoneOfferService() = delete;

    // Enabled, and the level number a multiple of the interval.
    static bool IsMilestoneLevel(int32_t levelNo);
    // A milestone level and fewer coins than the threshold; no record of earlier shows is kept.
    static Engine::Task<bool> CanShowAsync(int32_t levelNo);
    static MilestoneOfferUIType GetUIType();
    // CoinPack for a player who removed advertisements, else AdsPack.
    static Engine::Task<MilestoneOfferType> GetOfferTypeAsync();
    // Starts (or restarts) the window now and raises OnStateChanged; runs on by itself.
    static void MarkShown(int32_t levelNo);
    // True while the window is open; a window found run out is cleared and OnStateChanged raised.
    // The stored start is left alone while the offer is disabled.
    static Engine::Task<bool> IsOfferActiveAsync();
    // Time left in the stored window; zero when none or run out.
    static Engine::Task<std::chrono::seconds> GetRemainingOfferTimeAsync();
    // Checks the window without waiting, and raises OnStateChanged at once.
    static void ReevaluateStateAndNotify();
    static Engine::Event<>& OnStateChanged();

    static int64_t UtcNowSeconds();

    // Tests only: the configuration of a new process.
    static void ResetForTests();

private:
    static Engine::Task<> MarkShownAsync(int32_t levelNo);
    static Engine::Task<int64_t> GetOfferStartUtcAsync();
    static Engine::Task<> SetOfferStartUtcAsync(int64_t value);
    static Engine::Task<> SetLastPopupShownOfferStartUtcAsync(int64_t value);
};

}  // namespace Plumwick::Offers
