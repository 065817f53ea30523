/*
 * Carries a new flash-pack window from the service's event to the popup. The event's start time
 * serves as the window's identity: it is compared with the start last stored, then stored itself.
 * The tests run in order of purchase, repeated start, UI manager and popup, and each can end the
 * chain early.
 */
#include "game/offers/FlashpackOfferManager.h"

#include <string>

#include "engine/log/Log.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/OfferRecord.h"
#include "game/offers/Popups/FlashPackOfferPopupController.h"

namespace Plumwick::Offers {

void FlashpackOfferManager::OnEnable() {
    ListenWhileEnabled(FlashPackOfferService::OnOfferCycleStarted(),
                       &FlashpackOfferManager::HandleOfferCycleStarted);
}

void FlashpackOfferManager::HandleOfferCycleStarted(int64_t offerStartUtc) {
    HandleOfferCycleStartedAsync(offerStartUtc).Forget();
}

// The value is a window's start in UTC seconds, kept beside the cycle in the flash pack's part of
// the record.
Engine::Task<int64_t> FlashpackOfferManager::GetLongAsync() {
    Economy::MonetizationSaveDataContainer* data = co_await ReadOfferRecordAsync();
    co_return data->Flashpack.LastPopupShownOfferStartUtc;
}

Engine::Task<> FlashpackOfferManager::SetLongAsync(int64_t value) {
    co_await ChangeOfferRecordAsync([value](Economy::MonetizationSaveDataContainer& data) {
        data.Flashpack.LastPopupShownOfferStartUtc = value;
    });
}

Engine::Task<> FlashpackOfferManager::HandleOfferCycleStartedAsync(int64_t offerStartUtc) {
    Engine::Task<bool> purchaseRead = FlashPackOfferService::GetHasAnyPurchaseAsync();
    if (co_await purchaseRead) {
        co_return;
    }
    const int64_t last = co_await GetLongAsync();
    Engine::Log::Info("Last shown offer: " + std::to_string(last) +
                      " Current offer: " + std::to_string(offerStartUtc));
    // With 1000 stored, a start of 1000 ends here, while 400000 goes on to the popup.
    if (last == offerStartUtc) {
        co_return;
    }
    GameServices* services = GameServices::Instance();
    UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
    // Leaving here, or for want of a popup, stores nothing, so the same start could still be shown
    // by another call.
    if (ui == nullptr) {
        co_return;
    }
    FlashPackOfferPopupController* popup = co_await ui->FlashpackOfferPopupController();
    if (popup == nullptr) {
        co_return;
    }
    // The save below suspends, and the popup may be gone on resuming. It is therefore fetched
    // again through the reference and shown only if still there.
    Engine::Ref<FlashPackOfferPopupController> popupRef(popup);
    co_await SetLongAsync(offerStartUtc);
    if (FlashPackOfferPopupController* shown = popupRef.Get()) {
        co_await shown->ShowAsync();
    }
}

}  // namespace Plumwick::Offers
