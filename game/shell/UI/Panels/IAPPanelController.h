#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UIManager/AssetProvider.h"
#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"

class AnimationTrigger;

namespace Engine {
class Button;
class RectTransform;
class SceneObject;
class ScrollRect;
}  // namespace Engine

namespace Plumwick::GameEvents::IAP {
struct AdsRemovedEvent;
}

namespace Plumwick {

class IAPCell;

// The coin shop: purchase cells for the coin packs and the remove-ads pack, plus a flash-pack cell
// while a flash pack is on offer and a milestone cell while a milestone offer is visible. It opens
// as the compact mini shop (a coin spend the balance cannot cover) or switches at once to the
// scrolling full shop (the coin counter, the remove-ads button). Closing it offers the rewarded-ad
// coins next. The back key does not close it.
class IAPPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    using TemplateProvider = KerboStudio::Core::UI::AssetProvider<Engine::SceneObject>;

    IAPPanelController() = default;
    IAPPanelController(const IAPPanelController&) = default;

    std::vector<Engine::Ref<IAPCell>> _iapCells;
    Engine::Ref<Engine::Button> _closeButton;
    Engine::Ref<Engine::Button> _miniShopCloseButton;
    Engine::Ref<Engine::Button> _moreOffersButton;
    Engine::Ref<IAPCell> _pack2_100TokensCell;
    Engine::Ref<IAPCell> _pack2_100TokensCell2;
    Engine::Ref<IAPCell> _pack_2500TokensCell_1;
    Engine::Ref<IAPCell> _pack_2500TokensCell_2;
    Engine::Ref<AnimationTrigger> _animationTrigger;
    Engine::Ref<AnimationTrigger> _instantShopAnimationTrigger;
    Engine::Ref<AnimationTrigger> _fullBG_AnimationTrigger;
    Engine::Ref<Engine::SceneObject> _fullShopRoot;
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<AnimationTrigger> _scrollAnimationTrigger;
    std::vector<TemplateProvider> _flashPackVariationProviders;
    Engine::Ref<Engine::RectTransform> _flashPackContainer;
    TemplateProvider _milestoneAdsPackProvider;
    TemplateProvider _milestoneCoinPackProvider;
    Engine::Ref<Engine::RectTransform> _milestoneContainer;
    Engine::Ref<Engine::RectTransform> _coinAnimationTarget;

    // Raised every time the shop is shown through Show() or Show(bool).
    static Engine::Event<>& Opened();
    // The full shop at once, without the panel's in-animation, as the coin counter and the
    // remove-ads button open it; runs on by itself and logs its own failure.
    static Engine::Task<> OpenFullShopAsync();

    using PanelControllerBase::Show;
    void Show() override;
    void Show(bool animActive) override;

    void SwitchToFullShop(bool instantShop);
    void HideFullShop();
    void Refresh();
    void CloseButtonClicked();

    Engine::RectTransform* CoinAnimationTarget() const;
    bool IsOnFullShop() const { return _onFullShop; }
    IAPCell* ActiveFlashPackCell() const;
    IAPCell* ActiveMilestoneCell() const;

protected:
    void OnEnable() override;

private:
    void OnMoreOffersButtonClicked();
    void OnLanguageChanged(const std::string& languageCode);
    void OnAdsRemoved(const GameEvents::IAP::AdsRemovedEvent& event);
    void ApplyFlashArrangement(bool flashActive);
    void RemoveCell(Engine::Ref<IAPCell>& cell);
    // A copy of the offer cell template under the container, kept in `slot` and refreshed with the
    // other cells; false when none was made.
    bool AdoptCell(const Engine::SceneObject* original, Engine::RectTransform* container,
                   Engine::Ref<IAPCell>& slot);
    Engine::Task<> HideFullShopAsync();
    Engine::Task<> RefreshFlashPackVisibility();
    Engine::Task<> RefreshMilestoneVisibility();
    Engine::Task<> CloseButtonClickedAsync();

    Engine::Ref<IAPCell> _activeFlashPackCell;
    Engine::Ref<IAPCell> _activeMilestoneCell;
    bool _isMilestoneLoading = false;
    bool _onFullShop = false;
    bool _isFlashPackLoading = false;
    std::optional<bool> _activeMilestoneAdsRemovedState;
};

}  // namespace Plumwick
