#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

class AnimationTrigger;

namespace Engine {
class Button;
}  // namespace Engine

namespace Plumwick {

class IAPCell;

namespace Economy {
class OfferSwipeDismiss;
}  // namespace Economy

// The component on each fail-offer template: binds its claim and close buttons, its swipe-up
// dismissal and the product cell that sells the offer. The first close (button or swipe) wins;
// later presses are ignored.
class FailOfferView final : public Engine::Component {
public:
    // Designer-set; every one may be unset but the open animation.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<AnimationTrigger> openAnimationTrigger;
    Engine::Ref<AnimationTrigger> closeAnimationTrigger;
    Engine::Ref<Economy::OfferSwipeDismiss> offerSwipeDismiss;
    Engine::Ref<IAPCell> activeIAPCell;

    void Initialize(std::function<void()> onClaim, std::function<void()> onClose);
    // The store id of the product the cell sells; empty without a cell.
    std::string ProductId() const;
    bool IsClosing() const { return _isClosing; }

    void OnClaimClicked();
    void OnCloseClicked();

protected:
    void OnDestroy() override;

private:
    void StartCloseFlow();
    void HandleSwipeDismiss();
    void OnCloseAnimationCompleted();
    void SetButtonsInteractable(bool interactable) const;

    std::function<void()> _onClaim;
    std::function<void()> _onClose;
    bool _isClosing = false;
    // Each opening binds its buttons and the swipe anew; a cloned template starts with none.
    Engine::RuntimeSubscription _claimClick;
    Engine::RuntimeSubscription _closeClick;
    Engine::RuntimeSubscription _swipeDismiss;
};

}  // namespace Plumwick
