/*
 * Connects the purchase layer to the offers through one interface object, so the grant step can
 * reach claims, popups and analytics without knowing the offer services. Most of its work is plain
 * forwarding to static services. Hiding the popup and handling a failed purchase have steps of
 * their own, where order matters.
 */
#include "game/purchase/IPurchaseGrants.h"

#include "engine/scene/Ref.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/OfferAnalyticsService.h"
#include "game/offers/FailOfferRewardService.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/Popups/FailOfferPopupController.h"

namespace Plumwick::Offers {
namespace {

constexpr int FAIL_OFFER_HIDE_DELAY_MS = 1500;

// The grant step's calls into the offers' services, which are static and live for the run.
class OfferPurchaseGrants final : public Kerbo::Purchase::Controller::IPurchaseGrants {
public:
    Engine::Task<> LoadStoredClaimAsync() override { return FailOfferService::LoadStoredClaimAsync(); }

    void SendCurrentOfferPurchased(std::string_view productId) override {
        Economy::OfferAnalyticsService::SendCurrentOfferPurchased(productId);
    }

    bool IsPurchasePendingFor(std::string_view productId) override {
        return FailOfferService::IsPurchasePendingFor(productId);
    }

    Engine::Task<bool> HandOverPendingClaimAsync() override {
        return FailOfferRewardService::HandOverPendingClaimAsync();
    }

    Engine::Task<> HideFailOfferPopupAsync() override {
        GameServices* services = GameServices::Instance();
        UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
        FailOfferPopupController* popup =
            ui != nullptr ? ui->GetUIIfInstantiated<FailOfferPopupController>() : nullptr;
        // A popup that was never created or is not visible ends the step at once, without the
        // delay.
        if (popup == nullptr || !popup->IsVisible()) {
            co_return;
        }
        // The popup may be destroyed during the delay, so it is held by a Ref and looked up again
        // afterwards instead of using the raw pointer.
        Engine::Ref<FailOfferPopupController> popupRef(popup);
        co_await Engine::Delay(FAIL_OFFER_HIDE_DELAY_MS);
        if (FailOfferPopupController* shown = popupRef.Get()) {
            co_await shown->HideAsync(FailOfferCloseReason::System);
        }
    }

    void OnAnyPurchaseSucceeded() override { FlashPackOfferService::OnAnyPurchaseSucceeded(); }

    void OnPurchaseFailed() override {
        // The flag and the claim are read before ClearPendingClaim; afterwards they would describe
        // the cleared state, and the stored claim could not be named.
        const bool claimPending = FailOfferService::IsPurchasePending();
        const FailOfferClaim claim = FailOfferService::PendingClaim();
        FailOfferService::ClearPendingClaim();
        if (claimPending) {
            // Runs on unawaited, as this method returns no task, and only when a claim was
            // pending.
            FailOfferService::ClearStoredClaimAsync(claim).Forget();
        }
    }
};

}  // namespace
}  // namespace Plumwick::Offers

namespace Kerbo::Purchase::Controller {

IPurchaseGrants& PurchaseGrants() {
    // Created on the first call and shared by later ones. It has no fields of its own; the state
    // lies in the services.
    static Plumwick::Offers::OfferPurchaseGrants s_grants;
    return s_grants;
}

}  // namespace Kerbo::Purchase::Controller
