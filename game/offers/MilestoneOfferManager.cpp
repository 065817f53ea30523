#include "game/offers/MilestoneOfferManager.h"

#include <stdexcept>
#include <string>

#include "game/offers/MilestoneOfferService.h"
#include "game/offers/OfferShowStep.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/UI/Popups/MilestoneOfferPopupController.h"
#include "game/shell/UI/UIManager.h"

namespace Plumwick::Offers {

Engine::Task<bool> MilestoneOfferManager::TryShowAsync(int32_t levelNo) {
    return RunOfferShowStepAsync(
        "MilestoneOfferManager", [levelNo]() { return MilestoneOfferService::CanShowAsync(levelNo); },
        [](std::string& offerTypeName, std::string& placement) -> Engine::Task<bool> {
            const MilestoneOfferType offerType = co_await MilestoneOfferService::GetOfferTypeAsync();
            const MilestoneOfferUIType uiType = MilestoneOfferService::GetUIType();
            GameServices* services = GameServices::Instance();
            UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
            if (ui == nullptr) {
                throw std::logic_error("no UI manager");
            }
            MilestoneOfferPopupController* popup = co_await ui->MilestoneOfferPopupController();
            if (popup == nullptr) {
                co_return false;
            }
            offerTypeName = MilestoneOfferPopupController::TypeName(offerType);
            placement = MilestoneOfferPopupController::TypeName(uiType);
            co_return co_await popup->ShowAsync(offerType, uiType);
        },
        "milestone_offer", [levelNo]() { MilestoneOfferService::MarkShown(levelNo); });
}

}  // namespace Plumwick::Offers
