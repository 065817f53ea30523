#pragma once

#include <cstdint>

#include "engine/scene/Event.h"

namespace Plumwick::Offers {

// The flash pack's side of the level flow and of purchases until the offers land: there is nothing
// to check yet, but a purchase ends the offer for good in the monetization record.
class FlashPackOfferService final {
public:
    FlashPackOfferService() = delete;
    // Starts the flash pack's check for the level without waiting.
    static void Evaluate(int32_t) {}
    // Stores that a purchase was made and clears the offer's start and cool-down (the save runs
    // without waiting), then raises OnStateChanged.
    static void OnAnyPurchaseSucceeded();
    static Engine::Event<>& OnStateChanged();
};

}  // namespace Plumwick::Offers
