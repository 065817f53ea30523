#pragma once

#include "engine/async/Task.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/offers/Popups/OfferPopupBase.h"

namespace Plumwick {

// The offer at a level milestone. Its templates: AdsPack centre, CoinPack centre, AdsPack bottom,
// CoinPack bottom (another order than the level-end offer's). After a claim it stays 1.5 s.
class MilestoneOfferPopupController final : public OfferPopupBase {
public:
    static constexpr const char* SCRIPT_NAME = "MilestoneOfferPopupController";
    static constexpr int CLAIM_HIDE_DELAY_MILLISECONDS = 1500;

    Offers::MilestoneOfferType CurrentOfferType = Offers::MilestoneOfferType::AdsPack;
    Offers::MilestoneOfferUIType CurrentUIType = Offers::MilestoneOfferUIType::CenterPopup;

    // -1 for a value outside the enumerations.
    static int GetProviderIndex(Offers::MilestoneOfferType offerType, Offers::MilestoneOfferUIType uiType);
    static const char* TypeName(Offers::MilestoneOfferType offerType);
    static const char* TypeName(Offers::MilestoneOfferUIType uiType);

    // True once the offer's view is on screen.
    Engine::Task<bool> ShowAsync(Offers::MilestoneOfferType offerType, Offers::MilestoneOfferUIType uiType);

protected:
    const char* ScriptName() const override { return SCRIPT_NAME; }
    Engine::Task<> ClaimStepAsync() override;
    int ClaimHideDelayMilliseconds() const override { return CLAIM_HIDE_DELAY_MILLISECONDS; }
};

}  // namespace Plumwick
