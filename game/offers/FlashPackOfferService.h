#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Kerbo::Purchase::Core {
struct Order;
}

namespace Plumwick::Offers {

// The flash pack's remote configuration ("flashpack_config"). Members absent from the text keep
// these code defaults, which differ from the remote default (10 hours a window).
struct FlashPackConfig final {
    bool enabled = true;
    // The popup's variation: 0 and 1 paid packs, 2 the free welcome pack; others read as 0.
    int32_t variationIndex = 0;
    int32_t startLevel = 6;
    int32_t durationHours = 24;
    int32_t cooldownHours = 72;

    // Neither length runs backwards. A window of 0 hours is a window that is over as it opens: the
    // check that opens it answers false and the next one starts the cooldown.
    bool IsValid() const { return durationHours >= 0 && cooldownHours >= 0; }

    // None for JSON that is not an object or a number that does not fit; throws
    // std::invalid_argument for a malformed text.
    static std::optional<FlashPackConfig> FromJson(const std::string& text);
};

// The flash pack's configuration in force. Unlike the other offers it keeps what it produced, its
// defaults too, until remote configuration is ready again; a text that does not parse is silent.
class FlashPackConfigProvider final {
public:
    FlashPackConfigProvider() = delete;
    static FlashPackConfig GetConfig();
    static void EnsureSubscribed();
    static void ClearCache();
    static void ResetForTests();
};

// The flash pack's cycle: the first eligible check opens a window of durationHours, a cooldown of
// cooldownHours follows it, then the next eligible check opens a new window; the first purchase of
// anything ends flash packs for good. The cycle is kept in UTC seconds of the device clock (no
// network time) in the monetization record; the lengths come from the configuration at each
// check. A check is not a pure query: it moves the stored cycle on. Main thread.
class FlashPackOfferService final {
public:
    FlashPackOfferService() = delete;

    // Once per process: re-evaluates at remote configuration's readiness and ends the pack on every
    // confirmed purchase.
    static void Initialize();
    // The check at a level start, for its side effects.
    static void Evaluate(int32_t currentLevelNo);
    // Whether a window is open for the level number, opening one when the cycle is idle; false while
    // disabled or after a purchase, and (logged) on any failure.
    static Engine::Task<bool> IsOfferActiveAsync(int32_t currentLevelNo);
    // Time left in the stored window; zero when none.
    static Engine::Task<std::chrono::seconds> GetRemainingOfferTimeAsync();
    // Checks again for the reached level and raises OnStateChanged without waiting for the check.
    static void ReevaluateStateAndNotify();
    static void HandlePurchaseConfirmed(const Kerbo::Purchase::Core::Order& order);
    // Stores that a purchase was made and clears the cycle (the saves run on), then raises
    // OnStateChanged.
    static void OnAnyPurchaseSucceeded();

    static bool IsPopupOpen() { return s_isPopupOpen; }
    static void SetPopupOpen(bool open) { s_isPopupOpen = open; }
    // Raised with the start (UTC seconds) of each window a check opens.
    static Engine::Event<int64_t>& OnOfferCycleStarted();
    // The offer may have changed; listeners check again.
    static Engine::Event<>& OnStateChanged();

    static Engine::Task<bool> GetHasAnyPurchaseAsync();
    static Engine::Task<> SetHasAnyPurchaseAsync(bool value);
    static Engine::Task<int64_t> GetOfferStartUtcAsync();
    static Engine::Task<> SetOfferStartUtcAsync(int64_t value);
    static Engine::Task<int64_t> GetCooldownEndAsync();
    static Engine::Task<> SetCooldownEndAsync(int64_t value);
    // A window run out turns into its cooldown (or idle when that is over too); a cooldown run out
    // is cleared.
    static Engine::Task<> NormalizeStateAsync(int64_t now);

    static int64_t UtcNowSeconds();

    // Tests only: the state of a new process.
    static void ResetForTests();

private:
    static inline bool s_isPopupOpen = false;
    static inline bool s_initialized = false;
};

}  // namespace Plumwick::Offers
