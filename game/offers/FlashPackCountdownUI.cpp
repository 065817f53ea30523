#include "game/offers/FlashPackCountdownUI.h"

#include "game/levels/framework/LevelManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick::Offers {

Engine::Event<>& FlashPackCountdownUI::StateChanged() const {
    return FlashPackOfferService::OnStateChanged();
}

Engine::Task<bool> FlashPackCountdownUI::IsOfferActiveAsync() const {
    const int32_t reached = co_await RequireLevelManager().GetReachedLevelNoAsync();
    co_return co_await FlashPackOfferService::IsOfferActiveAsync(reached);
}

Engine::Task<std::chrono::seconds> FlashPackCountdownUI::GetRemainingOfferTimeAsync() const {
    return FlashPackOfferService::GetRemainingOfferTimeAsync();
}

void FlashPackCountdownUI::ReevaluateStateAndNotify() const {
    FlashPackOfferService::ReevaluateStateAndNotify();
}

}  // namespace Plumwick::Offers
