#include "game/economy/RemoveAdsOpenShopPanelButton.h"

#include "engine/ui/Button.h"
#include "game/shell/UI/Panels/IAPPanelController.h"

namespace Plumwick {

void RemoveAdsOpenShopPanelButton::OnEnable() {
    if (Engine::Button* button = removeAdsOpenShopPanelButton.Get()) {
        button->onClick.AddListener(this, &RemoveAdsOpenShopPanelButton::RemoveAdsOpenShopPanelButtonClicked);
    }
}

void RemoveAdsOpenShopPanelButton::OnDisable() {
    if (Engine::Button* button = removeAdsOpenShopPanelButton.Get()) {
        button->onClick.RemoveListener(this,
                                       &RemoveAdsOpenShopPanelButton::RemoveAdsOpenShopPanelButtonClicked);
    }
}

void RemoveAdsOpenShopPanelButton::RemoveAdsOpenShopPanelButtonClicked() {
    IAPPanelController::OpenFullShopAsync().Forget();
}

}  // namespace Plumwick
