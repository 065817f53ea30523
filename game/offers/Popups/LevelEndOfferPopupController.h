#pragma once

#include "engine/async/Task.h"
#include "game/offers/LevelEndOfferService.h"
#include "game/offers/Popups/OfferPopupBase.h"

namespace Plumwick {

// The offer at the end of a level. Its templates: AdsPack centre, AdsPack bottom, CoinPack centre,
// CoinPack bottom.
class LevelEndOfferPopupController final : public OfferPopupBase {
public:
    static constexpr const char* SCRIPT_NAME = "LevelEndOfferPopupController";

    Offers::LevelEndOfferType CurrentOfferType = Offers::LevelEndOfferType::AdsPack;
    Offers::LevelEndOfferUIType CurrentUIType = Offers::LevelEndOfferUIType::BottomLayout;

    // -1 for a value outside the enumerations.
    static int GetProviderIndex(Offers::LevelEndOfferType offerType, Offers::LevelEndOfferUIType uiType);
    static const char* TypeName(Offers::LevelEndOfferType offerType);
    static const char* TypeName(Offers::LevelEndOfferUIType uiType);

    // True once the offer's view is on screen.
    Engine::Task<bool> ShowAsync(Offers::LevelEndOfferType offerType, Offers::LevelEndOfferUIType uiType);

protected:
    const char* ScriptName() const override { return SCRIPT_NAME; }
    Engine::Task<> ClaimStepAsync() override;
};

}  // namespace Plumwick
