#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"

class PanelAnimController;

namespace Engine {
class Button;
}  // namespace Engine

namespace Plumwick {

// What the level-end and milestone offer views share: claim, close and a cancel area, each played
// out through the close animation; the first request wins and every later press is ignored.
class OfferViewBase : public Engine::Component {
public:
    // Designer-set.
    Engine::Ref<Engine::Button> claimButton;
    Engine::Ref<Engine::Button> closeButton;
    // A press on this area closes the offer.
    Engine::Ref<Engine::Button> cancelTrigger;
    Engine::Ref<::PanelAnimController> panelAnimController;

    void Initialize(std::function<void()> onClaim, std::function<void()> onClose);
    void RequestClose();
    bool IsClosing() const { return _isClosing; }

    void OnClaimClicked();
    void OnCloseClicked();

protected:
    OfferViewBase() = default;
    OfferViewBase(const OfferViewBase& other);

    void OnDestroy() override;
    // The view's own part of opening, after the buttons are bound.
    virtual void OnInitialized() = 0;
    // The close animation when there is no panel animation; false when the view has none.
    virtual bool PlayFallbackCloseAnimation(std::function<void()>&) { return false; }

    void RegisterCancelTrigger();
    void UnregisterCancelTrigger();
    void PlayInAnimations() const;

private:
    void RequestClaim();
    void PlayCloseAnimation(std::function<void()> onCompleted);

    std::function<void()> _onClaim;
    std::function<void()> _onClose;
    bool _isClosing = false;
    // Each opening binds claim and close anew; the cancel area is bound once until the view goes.
    // A copy starts with none of them.
    Engine::Subscription _claimClick;
    Engine::Subscription _closeClick;
    Engine::Subscription _cancelClick;
};

}  // namespace Plumwick
