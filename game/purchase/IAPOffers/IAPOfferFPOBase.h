#pragma once

#include "game/purchase/IAPOffers/IAPOfferBase.h"

namespace KerboStudio::KerboLibs::IAPOffers {

// An offer popup that also shows its discount and the coins of its pack.
class IAPOfferFPOBase : public IAPOfferBase {
public:
    using OfferParent = IAPOfferBase;

    // Designer-set.
    Engine::Ref<Engine::UIText> discountText;
    Engine::Ref<Engine::UIText> bulbAmountText;

    void SetConfigs(const OfferConfigs* offer) override;

protected:
    IAPOfferFPOBase() = default;
    IAPOfferFPOBase(const IAPOfferFPOBase&) = default;
};

}  // namespace KerboStudio::KerboLibs::IAPOffers
