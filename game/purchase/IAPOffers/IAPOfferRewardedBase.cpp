/*
 * Adds a rewarded-advertisement route to an offer popup: the button's click asks the manager for
 * an advertisement, and its callback logs the event, grants the goods and closes the popup.
 */
#include "game/purchase/IAPOffers/IAPOfferRewardedBase.h"

#include "engine/ui/Button.h"
#include "game/purchase/IAPOffers/IAPOffersManager.h"

namespace KerboStudio::KerboLibs::IAPOffers {

void IAPOfferRewardedBase::Awake() {
    IAPOfferBase::Awake();
    if (Engine::Button* button = watchRewardedButton.Get()) {
        button->onClick.AddListener(this, &IAPOfferRewardedBase::WatchRewarded);
    }
}

void IAPOfferRewardedBase::WatchRewarded() {
    // The advertisement may end after the popup is gone.
    IAPOffersManager::ShowRewardedAd([self = Engine::Ref<IAPOfferRewardedBase>(this)] {
        IAPOfferRewardedBase* popup = self.Get();
        if (popup == nullptr) {
            return;
        }
        IAPOffersManager::LogFirebaseEvent(REWARDED_EVENT_PREFIX + popup->FirebaseEventPostfix());
        // Runs before Close starts, since the host's function gets the popup by reference.
        IAPOffersManager::GainRewardedOffer(*popup);
        popup->Close().Forget();
    });
}

}  // namespace KerboStudio::KerboLibs::IAPOffers
