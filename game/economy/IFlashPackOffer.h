#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::Economy {

// The flash pack's offer as the shop asks it; the flash pack's service stands above the economy
// and keeps its state for the whole run. Main thread.
class IFlashPackOffer {
public:
    virtual ~IFlashPackOffer() = default;

    // Whether a window is open for the level number, opening one when the cycle is idle.
    virtual Engine::Task<bool> IsOfferActiveAsync(int32_t currentLevelNo) = 0;
};

// The flash pack service's answer, defined with it (game/offers/ShopFlashPackOffer.cpp).
IFlashPackOffer& FlashPackOffer();

}  // namespace Plumwick::Economy
