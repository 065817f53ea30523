#pragma once

#include "game/offers/OfferCountdownLabel.h"

namespace Plumwick::Offers {

// The flash pack's time left, on its cells; an open window is asked for the reached level.
class FlashPackCountdownUI final : public OfferCountdownLabel {
protected:
    const char* ScriptName() const override { return "FlashPackCountdownUI"; }
    Engine::Event<>& StateChanged() const override;
    Engine::Task<bool> IsOfferActiveAsync() const override;
    Engine::Task<std::chrono::seconds> GetRemainingOfferTimeAsync() const override;
    void ReevaluateStateAndNotify() const override;
    bool LogsCancellation() const override { return true; }
};

}  // namespace Plumwick::Offers
