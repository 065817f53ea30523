#include "game/offers/LevelEndOfferManager.h"

#include <stdexcept>
#include <string>

#include "game/offers/LevelEndOfferService.h"
#include "game/offers/OfferShowStep.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/UI/Popups/LevelEndOfferPopupController.h"
#include "game/shell/UI/UIManager.h"

namespace Plumwick::Offers {

Engine::Task<bool> LevelEndOfferManager::TryShowAsync(int32_t levelNo) {
    return RunOfferShowStepAsync(
        "LevelEndOfferManager", [levelNo]() { return LevelEndOfferService::CanShowAsync(levelNo); },
        [](std::string& offerTypeName, std::string& placement) -> Engine::Task<bool> {
            const LevelEndOfferType offerType = co_await LevelEndOfferService::GetOfferTypeAsync();
            const LevelEndOfferUIType uiType = LevelEndOfferService::GetUIType();
            GameServices* services = GameServices::Instance();
            UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
            if (ui == nullptr) {
                throw std::logic_error("no UI manager");
            }
            LevelEndOfferPopupController* popup = co_await ui->LevelEndOfferPopupController();
            if (popup == nullptr) {
                co_return false;
            }
            offerTypeName = LevelEndOfferPopupController::TypeName(offerType);
            placement = LevelEndOfferPopupController::TypeName(uiType);
            co_return co_await popup->ShowAsync(offerType, uiType);
        },
        "level_end_offer", [levelNo]() { LevelEndOfferService::MarkShown(levelNo); });
}

}  // namespace Plumwick::Offers
