/*
 * Reads one remote flag and gives the two buttons opposite states, so exactly one of them is
 * switched on when both are set. A flag that changes in the meantime shows at the next enabling.
 */
#include "game/economy/RemoveAdsButtonController.h"

#include "engine/scene/SceneObject.h"
#include "game/common/RemoteConfig/FRCController.h"

namespace Plumwick {

bool RemoveAdsButtonController::NoAdsButtonOpensShopPanel() {
    return Shell::FRCController::NoAdsButtonOpensShopPanel().Value();
}

void RemoveAdsButtonController::OnEnable() {
    const bool opensShop = NoAdsButtonOpensShopPanel();
    if (Engine::SceneObject* purchase = removeAdsIAPButton.Get()) {
        purchase->SetActive(!opensShop);
    }
    if (Engine::SceneObject* shop = removeAdsShopPanelButton.Get()) {
        shop->SetActive(opensShop);
    }
}

}  // namespace Plumwick
