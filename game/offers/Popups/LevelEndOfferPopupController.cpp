/*
 * Maps an offer type and a layout to one of the base popup's templates and supplies the claim
 * step. ShowAsync records the pair first, because ClaimStepAsync later reads CurrentOfferType to
 * tell the reward service which offer was claimed. Placing, showing and hiding are left to
 * OfferPopupBase.
 */
#include "game/offers/Popups/LevelEndOfferPopupController.h"

#include "game/offers/LevelEndOfferRewardService.h"

namespace Plumwick {

using Offers::LevelEndOfferType;
using Offers::LevelEndOfferUIType;

// Each type takes two neighbouring indices, centre first: AdsPack with BottomLayout gives 1,
// CoinPack with CenterPopup gives 2. The numbers must match the order of the designer's templates
// in offers.
int LevelEndOfferPopupController::GetProviderIndex(LevelEndOfferType offerType, LevelEndOfferUIType uiType) {
    const bool centre = uiType == LevelEndOfferUIType::CenterPopup;
    if (!centre && uiType != LevelEndOfferUIType::BottomLayout) {
        return -1;
    }
    switch (offerType) {
        case LevelEndOfferType::AdsPack:
            return centre ? 0 : 1;
        case LevelEndOfferType::CoinPack:
            return centre ? 2 : 3;
    }
    // Reached when offerType holds a value that no case names.
    return -1;
}

const char* LevelEndOfferPopupController::TypeName(LevelEndOfferType offerType) {
    switch (offerType) {
        case LevelEndOfferType::AdsPack:
            return "AdsPack";
        case LevelEndOfferType::CoinPack:
            return "CoinPack";
    }
    return "?";
}

const char* LevelEndOfferPopupController::TypeName(LevelEndOfferUIType uiType) {
    switch (uiType) {
        case LevelEndOfferUIType::BottomLayout:
            return "BottomLayout";
        case LevelEndOfferUIType::CenterPopup:
            return "CenterPopup";
    }
    return "?";
}

Engine::Task<bool> LevelEndOfferPopupController::ShowAsync(LevelEndOfferType offerType,
                                                           LevelEndOfferUIType uiType) {
    CurrentOfferType = offerType;
    CurrentUIType = uiType;
    return ShowTemplateAsync(GetProviderIndex(offerType, uiType), TypeName(offerType), TypeName(uiType));
}

Engine::Task<> LevelEndOfferPopupController::ClaimStepAsync() {
    return Offers::LevelEndOfferRewardService::ApplyRewardAsync(CurrentOfferType);
}

}  // namespace Plumwick
