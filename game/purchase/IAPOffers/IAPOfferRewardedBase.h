#pragma once

#include <string>

#include "game/purchase/IAPOffers/IAPOfferBase.h"

namespace KerboStudio::KerboLibs::IAPOffers {

// An offer popup whose goods can also be claimed for a rewarded advertisement.
class IAPOfferRewardedBase : public IAPOfferBase {
public:
    using OfferParent = IAPOfferBase;
    static constexpr const char* REWARDED_EVENT_PREFIX = "c_rewarded_";

    // Designer-set.
    Engine::Ref<Engine::Button> watchRewardedButton;

    // Names this popup's analytics event after "c_rewarded_".
    virtual std::string FirebaseEventPostfix() const = 0;

protected:
    IAPOfferRewardedBase() = default;
    IAPOfferRewardedBase(const IAPOfferRewardedBase&) = default;

    void Awake() override;

private:
    void WatchRewarded();
};

}  // namespace KerboStudio::KerboLibs::IAPOffers
