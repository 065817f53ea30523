/*
 * Forwards the countdown label's questions to the offer's static service, so the timer and text
 * stay in the base class while the stored window stays with the service, which is asked again at
 * each tick.
 */
#include "game/offers/MilestoneOfferCountdownUI.h"

#include "game/offers/MilestoneOfferService.h"

namespace Plumwick::Offers {

Engine::Event<>& MilestoneOfferCountdownUI::StateChanged() const {
    return MilestoneOfferService::OnStateChanged();
}

Engine::Task<bool> MilestoneOfferCountdownUI::IsOfferActiveAsync() const {
    return MilestoneOfferService::IsOfferActiveAsync();
}

Engine::Task<std::chrono::seconds> MilestoneOfferCountdownUI::GetRemainingOfferTimeAsync() const {
    return MilestoneOfferService::GetRemainingOfferTimeAsync();
}

void MilestoneOfferCountdownUI::ReevaluateStateAndNotify() const {
    MilestoneOfferService::ReevaluateStateAndNotify();
}

}  // namespace Plumwick::Offers
