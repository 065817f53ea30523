/*
 * Shows the offer with an opaque body and closes it by one of two routes, the close button or the
 * RewardedAdWatched event, which both end in ClosePanel. The event is static, so while the panel
 * is enabled a payout from any RewardedAdButton closes it, not only one from its own button.
 */
#include "game/economy/RewardedAdPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/economy/RewardedAdButton.h"

void RewardedAdPanel::Initialize() {
    if (Engine::CanvasGroup* body = popUpCanvasGroup.Get()) {
        body->SetAlpha(1.0f);
    }
    PanelBase::Initialize();
}

void RewardedAdPanel::OnEnable() {
    ListenWhileEnabled(RewardedAdButton::RewardedAdWatched, &RewardedAdPanel::RewardedAdWatched);
    if (Engine::Button* button = closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &RewardedAdPanel::CloseButtonClicked);
    }
}

void RewardedAdPanel::RewardedAdWatched() {
    ClosePanel();
}

void RewardedAdPanel::CloseButtonClicked() {
    Plumwick::GameEvents::GameplayEvents::Raise(
        Plumwick::GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    ClosePanel();
}
