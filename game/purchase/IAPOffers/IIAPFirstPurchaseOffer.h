#pragma once

namespace KerboStudio::KerboLibs::IAPOffers {

// Marks the offer popups that stand for a first purchase.
class IIAPFirstPurchaseOffer {
public:
    virtual ~IIAPFirstPurchaseOffer() = default;
};

}  // namespace KerboStudio::KerboLibs::IAPOffers
