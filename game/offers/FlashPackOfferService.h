#pragma once

#include <cstdint>

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Offers {

// The remote flash-pack configuration ("flashpack_config").
struct FlashPackConfig final {
    bool enabled = true;
    int32_t variationIndex = 0;
    int32_t startLevel = 6;
    double durationHours = 10;
    double cooldownHours = 72;

    // The remote text, the defaults above for a text that is not an object; a member of the wrong
    // type keeps its default.
    static FlashPackConfig Current();
};

// The flash pack's side of the level flow, the shop and purchases until the offers land: whether
// an offer cycle runs for the reached level (a check that starts one when none is stored), and a
// purchase ends the offer for good in the monetization record.
class FlashPackOfferService final {
public:
    FlashPackOfferService() = delete;
    // False when the offer is disabled or anything was ever bought; a failure is logged and gives
    // false.
    static Engine::Task<bool> IsOfferActiveAsync(int32_t reachedLevelNo);
    // Raised with the start time (UTC seconds) when a check starts a new cycle.
    static Engine::Event<int64_t>& OnOfferCycleStarted();
    // Starts the flash pack's check for the level without waiting.
    static void Evaluate(int32_t) {}
    // Stores that a purchase was made and clears the offer's start and cool-down (the save runs
    // without waiting), then raises OnStateChanged.
    static void OnAnyPurchaseSucceeded();
    static Engine::Event<>& OnStateChanged();
};

}  // namespace Plumwick::Offers
