/*
 * Runs an offer view from opening to its single close. Initialize stores the popup's callbacks and
 * arms the buttons; a press or RequestClose then leads to PlayCloseAnimation, which locks the view
 * and runs the chosen callback once the animation is over. The _isClosing flag links the two ends:
 * closing sets it and only Initialize clears it, so a reused view must be initialized again.
 */
#include "game/offers/Popups/OfferViewBase.h"

#include <utility>

#include "core/UIManager/PanelAnimController.h"
#include "engine/ui/Button.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"

namespace Plumwick {

// Takes over the designer-set references only; callbacks, closing flag and subscriptions start
// fresh, so a copy must be initialized itself.
OfferViewBase::OfferViewBase(const OfferViewBase& other)
    : Component(other),
      claimButton(other.claimButton),
      closeButton(other.closeButton),
      cancelTrigger(other.cancelTrigger),
      panelAnimController(other.panelAnimController) {}

void OfferViewBase::Initialize(std::function<void()> onClaim, std::function<void()> onClose) {
    _onClaim = std::move(onClaim);
    _onClose = std::move(onClose);
    _isClosing = false;
    if (Engine::Button* claim = claimButton.Get()) {
        _claimClick = claim->onClick.Listen(*this, &OfferViewBase::OnClaimClicked);
        claim->SetInteractable(true);
    }
    if (Engine::Button* close = closeButton.Get()) {
        _closeClick = close->onClick.Listen(*this, &OfferViewBase::OnCloseClicked);
        close->SetInteractable(true);
    }
    if (Engine::Button* cancel = cancelTrigger.Get()) {
        cancel->SetEnabled(true);
    }
    // Comes last so that the derived view finds callbacks and buttons ready.
    OnInitialized();
}

// Initialize does not call this; the derived view decides when the cancel area starts to react.
// The IsActive check keeps a repeated call from binding twice.
void OfferViewBase::RegisterCancelTrigger() {
    if (Engine::Button* cancel = cancelTrigger.Get(); cancel != nullptr && !_cancelClick.IsActive()) {
        _cancelClick = cancel->onClick.Listen(*this, &OfferViewBase::OnCloseClicked);
    }
}

void OfferViewBase::UnregisterCancelTrigger() {
    _cancelClick.Reset();
}

void OfferViewBase::PlayInAnimations() const {
    if (::PanelAnimController* panel = panelAnimController.Get()) {
        panel->PlayInAnimations();
    }
}

void OfferViewBase::OnClaimClicked() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    RequestClaim();
}

void OfferViewBase::OnCloseClicked() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    RequestClose();
}

void OfferViewBase::RequestClaim() {
    PlayCloseAnimation(_onClaim);
}

// Called directly, this closes without the click sound, which belongs to the button handlers.
void OfferViewBase::RequestClose() {
    PlayCloseAnimation(_onClose);
}

// Takes the callback by value, so the popup's function stays valid even if the view and its
// members are destroyed meanwhile.
void OfferViewBase::PlayCloseAnimation(std::function<void()> onCompleted) {
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    if (Engine::Button* claim = claimButton.Get()) {
        claim->SetInteractable(false);
    }
    if (Engine::Button* close = closeButton.Get()) {
        close->SetInteractable(false);
    }
    if (Engine::Button* cancel = cancelTrigger.Get()) {
        cancel->SetEnabled(false);
    }
    // The view may be gone when the animation ends; the callback belongs to the popup.
    std::function<void()> done = [onCompleted = std::move(onCompleted)]() {
        if (onCompleted) {
            onCompleted();
        }
    };
    if (::PanelAnimController* panel = panelAnimController.Get()) {
        panel->PlayOutAnimations(std::move(done));
        return;
    }
    // An override that returns false must leave done intact, because it is called right here; one
    // that returns true has taken on calling it.
    if (!PlayFallbackCloseAnimation(done)) {
        done();
    }
}

void OfferViewBase::OnDestroy() {
    _claimClick.Reset();
    _closeClick.Reset();
    UnregisterCancelTrigger();
}

}  // namespace Plumwick
