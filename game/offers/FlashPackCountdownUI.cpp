/*
 * Feeds the shared countdown label from the flash pack's service; the overrides here forward to it
 * and keep no state.
 */
#include "game/offers/FlashPackCountdownUI.h"

#include "game/offers/FlashPackOfferService.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

Engine::Event<>& FlashPackCountdownUI::StateChanged() const {
    return FlashPackOfferService::OnStateChanged();
}

Engine::Task<bool> FlashPackCountdownUI::IsOfferActiveAsync() const {
    // The level comes first because the service compares it with the configured start level and
    // may open a window for it.
    const int32_t levelNo = co_await FlashPackShownLevelNoAsync();
    co_return co_await FlashPackOfferService::IsOfferActiveAsync(levelNo);
}

Engine::Task<std::chrono::seconds> FlashPackCountdownUI::GetRemainingOfferTimeAsync() const {
    return FlashPackOfferService::GetRemainingOfferTimeAsync();
}

void FlashPackCountdownUI::ReevaluateStateAndNotify() const {
    FlashPackOfferService::ReevaluateStateAndNotify();
}

}  // namespace Plumwick::Offers
