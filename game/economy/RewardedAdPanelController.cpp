/*
 * Activates the panel's object before initializing it; with no panel set the call does nothing.
 */
#include "game/economy/RewardedAdPanelController.h"

#include "game/economy/RewardedAdPanel.h"

void RewardedAdPanelController::EnablePanel() {
    if (RewardedAdPanel* panel = rewardedAdPanel.Get()) {
        panel->GetSceneObject().SetActive(true);
        panel->Initialize();
    }
}
