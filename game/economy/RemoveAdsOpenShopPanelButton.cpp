/*
 * Connects the button's click to the full shop for as long as the component is enabled.
 */
#include "game/economy/RemoveAdsOpenShopPanelButton.h"

#include "engine/ui/Button.h"
#include "game/common/UI/UIManager.h"

namespace Plumwick {

void RemoveAdsOpenShopPanelButton::OnEnable() {
    if (Engine::Button* button = removeAdsOpenShopPanelButton.Get()) {
        ListenWhileEnabled(button->onClick,
                           &RemoveAdsOpenShopPanelButton::RemoveAdsOpenShopPanelButtonClicked);
    }
}

void RemoveAdsOpenShopPanelButton::RemoveAdsOpenShopPanelButtonClicked() {
    // The click handler cannot await, so the opening task runs detached.
    UIManager::OpenFullShopAsync().Forget();
}

}  // namespace Plumwick
