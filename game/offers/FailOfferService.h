#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Plumwick::Offers {

enum class FailOfferType { FreeHint = 0, FreeSkip = 1 };
enum class FailOfferUIType { Popup = 0, Banner = 1 };
// Why the offer's popup closed: the game closed it, the player dismissed it, or chose to buy.
enum class FailOfferCloseReason { System = 0, UserDismiss = 1, Claim = 2 };

struct FailOfferConfig;

// What a claim owes: the goods, the product whose order hands them over (empty: any), and the level
// number they go to when no level is in play (0: none known).
struct FailOfferClaim final {
    FailOfferType offerType = FailOfferType::FreeHint;
    std::string productId;
    int32_t levelNo = 0;

    bool operator==(const FailOfferClaim&) const = default;
};

// The fail offer's state for the level in play (memory only) and its rules: may it appear, after
// how long, with which goods. Its timer runs on the real time since start-up, so a paused game
// still counts. The purchase hand-over: the popup records the claim when the player buys, in memory
// and in the monetization record; the purchase layer applies the goods and clears the claim once
// they are stored. Never throws to the game. Main thread.
class FailOfferService final {
public:
    FailOfferService() = delete;

    // Both flags cleared and the timer started now; the purchase hand-over is left alone.
    static void ResetForLevel(int32_t levelNo);
    static void ResetTimer();
    // Seconds since the timer started; 0 while none runs (and for a clock set back).
    static float GetElapsedSeconds();
    static bool HasShownThisLevel() { return s_failOfferShownThisLevel; }
    static void MarkShown(FailOfferUIType uiType);
    static void MarkClaimed() { s_failOfferClaimedThisLevel = true; }
    static int32_t CurrentLevelNo() { return s_currentLevelNo; }

    // Enabled, not a milestone level, not claimed on this level, within the level range, and fewer
    // coins than the threshold (the coins are read first). A failure is logged and gives false.
    static Engine::Task<bool> IsEligibleAsync(int32_t levelNo, bool isMilestoneLevel);
    static FailOfferUIType GetUIType();
    // FreeHint while the current level has a hint left to unlock, else FreeSkip; FreeHint when the
    // hints cannot be read.
    static Engine::Task<FailOfferType> GetOfferTypeAsync();
    // Seconds on a level before the offer is due: the average duration times its bucket's
    // multiplier, or the configured default time for an average of 0 or less. Null: the
    // configuration in force.
    static float GetThresholdTime(float averageDurationSeconds, const FailOfferConfig* config = nullptr);
    // The multiplier of the first bucket whose bound lies above the average (bounds are exclusive
    // upward), the last one past every bound.
    static float GetMultiplierForAverageDuration(float averageDurationSeconds,
                                                 const FailOfferConfig* config = nullptr);

    static bool IsPurchasePending() { return s_isPurchasePending; }
    static void SetIsPurchasePending(bool pending) { s_isPurchasePending = pending; }
    static FailOfferType PendingOfferType() { return s_pendingOfferType; }
    static void SetPendingOfferType(FailOfferType type) { s_pendingOfferType = type; }
    // The claim names the product its view sells, so only an order of that product hands over the
    // offer's goods; an unrelated purchase later on must not.
    static void SetPendingClaim(FailOfferType type, std::string productId);
    static const std::string& PendingProductId() { return s_pendingProductId; }
    // A claim is pending and the confirmed product is the one it named (any product when the claim
    // named none, as a claim from a view without a product cell does).
    static bool IsPurchasePendingFor(std::string_view productId);
    static void ClearPendingClaim();
    static int32_t PendingLevelNo() { return s_pendingLevelNo; }
    static FailOfferClaim PendingClaim() {
        return {s_pendingOfferType, s_pendingProductId, s_pendingLevelNo};
    }
    // Pending in memory at once, then kept in the monetization record until its goods are stored;
    // false (logged) when the record could not be saved.
    static Engine::Task<bool> StoreClaimAsync(FailOfferClaim claim);
    // Keeps the claim in the record only; memory is left as it is.
    static Engine::Task<bool> KeepClaimAsync(FailOfferClaim claim);
    // Clears the kept claim when it still is this one, so a newer claim stays; true when the record
    // no longer holds it on disk.
    static Engine::Task<bool> ClearStoredClaimAsync(FailOfferClaim claim);
    // Pending in memory and kept again, as after StoreClaimAsync.
    static void RestorePendingClaim(FailOfferClaim claim);
    // The kept claim back into memory at start-up, before the store delivers its orders again.
    static Engine::Task<> LoadStoredClaimAsync();

    // Tests only: the state of a new process.
    static void ResetForTests();
    // The per-level state and the pending claim of a new process; the configuration's cache stays.
    static void ResetStateForTests();

private:
    static inline bool s_failOfferShownThisLevel = false;
    static inline bool s_failOfferClaimedThisLevel = false;
    static inline int32_t s_currentLevelNo = -1;
    static inline float s_levelStartRealtime = 0;
    static inline bool s_isPurchasePending = false;
    static inline FailOfferType s_pendingOfferType = FailOfferType::FreeHint;
    static inline std::string s_pendingProductId;
    static inline int32_t s_pendingLevelNo = 0;
};

}  // namespace Plumwick::Offers
