#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Kerbo::Purchase::Controller {

// What the purchase facade asks of the offers, which stand above it: the fail offer's pending
// claim and its goods, the flash pack's end, and the offer analytics of a granted purchase. The
// offers' services keep their state for the whole run, and so does their answer here. Main thread.
class IPurchaseGrants {
public:
    virtual ~IPurchaseGrants() = default;

    // The kept fail-offer claim back into memory at start-up.
    virtual Engine::Task<> LoadStoredClaimAsync() = 0;
    virtual void SendCurrentOfferPurchased(std::string_view productId) = 0;
    // A fail-offer claim is pending for this product.
    virtual bool IsPurchasePendingFor(std::string_view productId) = 0;
    // The pending claim's goods stored and the kept claim cleared; false when they could not be.
    virtual Engine::Task<bool> HandOverPendingClaimAsync() = 0;
    // The fail offer's popup closes a while after its goods are handed over.
    virtual Engine::Task<> HideFailOfferPopupAsync() = 0;
    virtual void OnAnyPurchaseSucceeded() = 0;
    // A purchase failed at the store: the pending claim is dropped, in memory and on disk.
    virtual void OnPurchaseFailed() = 0;
};

// The offers' answer, defined with them (game/offers/OfferPurchaseGrants.cpp).
IPurchaseGrants& PurchaseGrants();

}  // namespace Kerbo::Purchase::Controller
