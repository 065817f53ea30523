/*
 * Picks the milestone popup's template from offer type and layout, and hands the claim to the
 * reward service. ShowAsync stores the type before the base popup shows anything; the claim comes
 * later and uses the stored value.
 */
#include "game/offers/Popups/MilestoneOfferPopupController.h"

#include "game/offers/MilestoneOfferRewardService.h"

namespace Plumwick {

using Offers::MilestoneOfferType;
using Offers::MilestoneOfferUIType;

// The layout picks the half and the type the place in it: centre is 0 and 1, bottom 2 and 3, so
// CoinPack with BottomLayout gives 3. LevelEndOfferPopupController has 2 for CoinPack in the
// centre where this has 1, so the two mappings are not interchangeable.
int MilestoneOfferPopupController::GetProviderIndex(MilestoneOfferType offerType,
                                                    MilestoneOfferUIType uiType) {
    const bool centre = uiType == MilestoneOfferUIType::CenterPopup;
    if (!centre && uiType != MilestoneOfferUIType::BottomLayout) {
        return -1;
    }
    switch (offerType) {
        case MilestoneOfferType::AdsPack:
            return centre ? 0 : 2;
        case MilestoneOfferType::CoinPack:
            return centre ? 1 : 3;
    }
    return -1;
}

const char* MilestoneOfferPopupController::TypeName(MilestoneOfferType offerType) {
    switch (offerType) {
        case MilestoneOfferType::AdsPack:
            return "AdsPack";
        case MilestoneOfferType::CoinPack:
            return "CoinPack";
    }
    return "?";
}

const char* MilestoneOfferPopupController::TypeName(MilestoneOfferUIType uiType) {
    switch (uiType) {
        case MilestoneOfferUIType::CenterPopup:
            return "CenterPopup";
        case MilestoneOfferUIType::BottomLayout:
            return "BottomLayout";
    }
    return "?";
}

Engine::Task<bool> MilestoneOfferPopupController::ShowAsync(MilestoneOfferType offerType,
                                                            MilestoneOfferUIType uiType) {
    CurrentOfferType = offerType;
    CurrentUIType = uiType;
    // The names serve only the base's error text; the index alone selects the template.
    return ShowTemplateAsync(GetProviderIndex(offerType, uiType), TypeName(offerType), TypeName(uiType));
}

Engine::Task<> MilestoneOfferPopupController::ClaimStepAsync() {
    return Offers::MilestoneOfferRewardService::ApplyRewardAsync(CurrentOfferType);
}

}  // namespace Plumwick
