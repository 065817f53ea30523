/*
 * Hides the fail offer, clears its analytics context and records why it closed.
 */
#include "game/shell/UI/Popups/FailOfferPopupController.h"

#include "engine/scene/Ref.h"
#include "game/economy/OfferAnalyticsService.h"

namespace Plumwick {

Engine::Task<> FailOfferPopupController::HideAsync(FailOfferCloseReason reason) {
    Engine::Ref<FailOfferPopupController> self(this);
    RemoveFromNavigationStack();
    co_await SetActivationStateAsync(false);
    // A static call, so the context is cleared even when the popup did not survive the hide.
    Economy::OfferAnalyticsService::ClearCurrentOfferContext();
    if (FailOfferPopupController* popup = self.Get()) {
        popup->_lastCloseReason = reason;
    }
}

}  // namespace Plumwick
