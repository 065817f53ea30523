#pragma once

#include <cstdint>

namespace Plumwick::Offers {

enum class FailOfferType { FreeHint = 0, FreeSkip = 1 };

// The fail offer's purchase hand-over to the purchase layer: the popup sets the pending flag and the
// offer type when the player buys it; the purchase layer applies the reward and clears the flag.
class FailOfferService final {
public:
    FailOfferService() = delete;

    static bool IsPurchasePending() { return s_isPurchasePending; }
    static void SetIsPurchasePending(bool pending) { s_isPurchasePending = pending; }
    static FailOfferType PendingOfferType() { return s_pendingOfferType; }
    static void SetPendingOfferType(FailOfferType type) { s_pendingOfferType = type; }

private:
    static inline bool s_isPurchasePending = false;
    static inline FailOfferType s_pendingOfferType = FailOfferType::FreeHint;
};

}  // namespace Plumwick::Offers
