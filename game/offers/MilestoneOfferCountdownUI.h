#pragma once

#include "game/offers/OfferCountdownLabel.h"

namespace Plumwick::Offers {

// The milestone offer's time left in its visible window.
class MilestoneOfferCountdownUI final : public OfferCountdownLabel {
protected:
    const char* ScriptName() const override { return "MilestoneOfferCountdownUI"; }
    Engine::Event<>& StateChanged() const override;
    Engine::Task<bool> IsOfferActiveAsync() const override;
    Engine::Task<std::chrono::seconds> GetRemainingOfferTimeAsync() const override;
    void ReevaluateStateAndNotify() const override;
};

}  // namespace Plumwick::Offers
