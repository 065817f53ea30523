/*
 * Runs one showing of a fail offer: Initialize stores the two callbacks, clears the closing flag,
 * subscribes to the buttons and the swipe, and plays the open animation. A claim press is passed
 * on without starting a close, while the close button goes through StartCloseFlow and its optional
 * animation to _onClose. A swipe reaches _onClose directly. _isClosing ties these paths together:
 * only the first close goes through until Initialize runs again.
 */
#include "game/offers/Popups/FailOfferView.h"

#include <utility>

#include "core/Animations/AnimationTrigger.h"
#include "engine/ui/Button.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/economy/IAPCell.h"
#include "game/economy/OfferSwipeDismiss.h"
#include "game/purchase/IAPButtonHandler.h"
#include "game/purchase/IAPCatalogItemInfo.h"

namespace Plumwick {

namespace {
void RaiseClickSound() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
}
}  // namespace

void FailOfferView::Initialize(std::function<void()> onClaim, std::function<void()> onClose) {
    _onClaim = std::move(onClaim);
    _onClose = std::move(onClose);
    _isClosing = false;
    if (Engine::Button* claim = claimButton.Get()) {
        _claimClick = claim->onClick.Listen(*this, &FailOfferView::OnClaimClicked);
        claim->SetInteractable(true);
    }
    if (Engine::Button* close = closeButton.Get()) {
        _closeClick = close->onClick.Listen(*this, &FailOfferView::OnCloseClicked);
        close->SetInteractable(true);
    }
    if (Economy::OfferSwipeDismiss* swipe = offerSwipeDismiss.Get()) {
        _swipeDismiss = swipe->OnDismiss.Listen(*this, &FailOfferView::HandleSwipeDismiss);
    }
    if (IAPCell* cell = activeIAPCell.Get()) {
        cell->Initialize();
    }
    if (AnimationTrigger* open = openAnimationTrigger.Get()) {
        open->TriggerAnimation();
    }
}

std::string FailOfferView::ProductId() const {
    const IAPCell* cell = activeIAPCell.Get();
    auto* handler = cell != nullptr ? cell->iapButtonHandler.Get() : nullptr;
    // A cell can lack its handler, and a handler its catalog item; either gives an empty id, so
    // callers must be ready for one.
    if (handler == nullptr || handler->IAPCatalogItemInfo() == nullptr) {
        return {};
    }
    return handler->IAPCatalogItemInfo()->ProductId();
}

void FailOfferView::OnClaimClicked() {
    // A press that arrives after a close has begun is dropped, so _onClaim does not run on a view
    // that is going away.
    if (_isClosing) {
        return;
    }
    // The claim button buys the product too: a second press must not buy it again.
    if (Engine::Button* claim = claimButton.Get()) {
        claim->SetInteractable(false);
    }
    RaiseClickSound();
    if (_onClaim) {
        _onClaim();
    }
}

void FailOfferView::OnCloseClicked() {
    if (!_isClosing) {
        StartCloseFlow();
    }
}

void FailOfferView::StartCloseFlow() {
    // Set before the animation starts: a swipe or a second press during it finds the flag and
    // returns.
    _isClosing = true;
    SetButtonsInteractable(false);
    RaiseClickSound();
    if (AnimationTrigger* close = closeAnimationTrigger.Get()) {
        // The animation can outlast the view, so its callback goes through a Ref and does nothing
        // once the view is gone.
        Engine::Ref<FailOfferView> self(this);
        close->TriggerAnimation([self]() {
            if (FailOfferView* view = self.Get()) {
                view->OnCloseAnimationCompleted();
            }
        });
    } else {
        OnCloseAnimationCompleted();
    }
}

void FailOfferView::OnCloseAnimationCompleted() {
    if (_onClose) {
        _onClose();
    }
}

// Skips the click sound and the close animation that StartCloseFlow plays, and reports the close
// within the same call.
void FailOfferView::HandleSwipeDismiss() {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    SetButtonsInteractable(false);
    if (_onClose) {
        _onClose();
    }
}

void FailOfferView::SetButtonsInteractable(bool interactable) const {
    if (Engine::Button* claim = claimButton.Get()) {
        claim->SetInteractable(interactable);
    }
    if (Engine::Button* close = closeButton.Get()) {
        close->SetInteractable(interactable);
    }
}

void FailOfferView::OnDestroy() {
    _claimClick.Reset();
    _closeClick.Reset();
    _swipeDismiss.Reset();
}

}  // namespace Plumwick
