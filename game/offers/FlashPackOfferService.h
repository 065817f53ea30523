#pragma once

#include <cstdint>

namespace Plumwick::Offers {

// The flash pack's side of the level flow until the offers land: there is nothing to check yet.
class FlashPackOfferService final {
public:
    FlashPackOfferService() = delete;
    // Starts the flash pack's check for the level without waiting.
    static void Evaluate(int32_t) {}
};

}  // namespace Plumwick::Offers
