/*
 * Runs the shop panel, which switches between a mini layout and a full one, and adds or removes
 * offer cells as the flash pack and milestone offers start and end. Refresh initializes the listed
 * cells and then starts one coroutine per offer without waiting for them. Those coroutines share
 * the cell slots, the loading flags and _onFullShop with the layout methods, and several can be
 * suspended at once, so they test the state again after waiting. Enabling the panel brings back
 * the mini layout, so the full one has to be requested after showing.
 */
#include "game/shell/UI/Panels/IAPPanelController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/IAPEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/IAPCell.h"
#include "game/levels/framework/LevelManager.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/MilestoneOfferService.h"
#include "game/purchase/IapController.h"
#include "game/shell/UI/Popups/RewardedAdPopupController.h"

namespace Plumwick {
namespace {

using Offers::FlashPackOfferService;
using Offers::MilestoneOfferService;

constexpr const char* SCRIPT = "IAPPanelController";

void LogFailure(const char* method, const std::exception& error) {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(SCRIPT, method, error.what()).ToString());
}

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Takes a component's ref and switches the whole scene object it sits on; an empty ref is skipped.
template <class T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
    if (T* target = ref.Get()) {
        SetShown(&target->GetSceneObject(), shown);
    }
}

void Trigger(const Engine::Ref<AnimationTrigger>& trigger) {
    if (AnimationTrigger* animation = trigger.Get()) {
        animation->TriggerAnimation();
    }
}

// The flash pack's state for the reached level (a check that may start a cycle).
Engine::Task<bool> IsFlashPackActiveAsync() {
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levels = services != nullptr ? services->LevelManager() : nullptr;
    // Stays 0 when there are no services or no level manager, and the check still runs with that
    // value.
    int32_t reached = 0;
    if (levels != nullptr) {
        Engine::Task<int32_t> read = levels->GetReachedLevelNoAsync();
        reached = co_await read;
    }
    Engine::Task<bool> check = FlashPackOfferService::IsOfferActiveAsync(reached);
    co_return co_await check;
}

}  // namespace

// The event is created on first use and shared by all panels, so a listener can subscribe before
// any shop panel exists.
Engine::Event<>& IAPPanelController::Opened() {
    static Engine::Event<> s_opened;
    return s_opened;
}

// Both missing-object cases throw only to reach the one catch below, so an awaiting caller gets a
// normal end and a log entry instead of the exception.
Engine::Task<> IAPPanelController::OpenFullShopAsync() {
    try {
        GameServices* services = GameServices::Instance();
        UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
        if (ui == nullptr) {
            throw std::logic_error("no UI manager to open the shop");
        }
        Engine::Task<IAPPanelController*> shopTask = ui->IAPPanelController();
        IAPPanelController* shop = co_await shopTask;
        if (shop == nullptr) {
            throw std::logic_error("the shop panel could not be made");
        }
        // Show goes first: if it enables the panel, OnEnable starts the mini layout, and the
        // switch that follows must override it.
        shop->Show(false);
        shop->SwitchToFullShop(true);
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

Engine::RectTransform* IAPPanelController::CoinAnimationTarget() const {
    return _coinAnimationTarget.Get();
}

// Null until a flash pack cell has been adopted and again once it is removed, so callers have to
// test the result.
IAPCell* IAPPanelController::ActiveFlashPackCell() const {
    return _activeFlashPackCell.Get();
}

IAPCell* IAPPanelController::ActiveMilestoneCell() const {
    return _activeMilestoneCell.Get();
}

// Opened is raised after the listed cells are initialized, but the offer checks started by Refresh
// may still be waiting, so a listener can't count on the offer cells being there.
void IAPPanelController::Show() {
    PanelControllerBase::Show();
    Refresh();
    Opened().Invoke();
}

void IAPPanelController::Show(bool animActive) {
    PanelControllerBase::Show(animActive);
    Refresh();
    Opened().Invoke();
}

void IAPPanelController::OnEnable() {
    if (Engine::Button* button = _closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanelController::CloseButtonClicked);
    }
    if (Engine::Button* button = _miniShopCloseButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanelController::CloseButtonClicked);
    }
    if (Engine::Button* button = _moreOffersButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanelController::OnMoreOffersButtonClicked);
    }
    ListenWhileEnabled(FlashPackOfferService::OnStateChanged(), &IAPPanelController::Refresh);
    ListenWhileEnabled(MilestoneOfferService::OnStateChanged(), &IAPPanelController::Refresh);
    ListenWhileEnabled(LocalizationHelper::OnLanguageChanged(), &IAPPanelController::OnLanguageChanged);
    ListenWhileEnabled<GameEvents::IAPEvents>(&IAPPanelController::OnAdsRemoved);
    Refresh();
    // Each enabling starts from the mini layout, even if the panel was last left on the full shop.
    HideFullShop();
}

void IAPPanelController::OnMoreOffersButtonClicked() {
    SwitchToFullShop(false);
}

void IAPPanelController::OnLanguageChanged(const std::string&) {
    Refresh();
}

void IAPPanelController::OnAdsRemoved(const GameEvents::IAP::AdsRemovedEvent&) {
    Refresh();
}

void IAPPanelController::Refresh() {
    // A copy: a cell's refresh may not change the list, but a later step does.
    const std::vector<Engine::Ref<IAPCell>> cells = _iapCells;
    for (const Engine::Ref<IAPCell>& cell : cells) {
        if (IAPCell* target = cell.Get()) {
            target->Initialize();
        }
    }
    // Neither task is awaited, so a second Refresh can overlap the first one's checks and loads;
    // the loading flags and the slot test in AdoptCell keep that from adding a cell twice.
    RefreshFlashPackVisibility().Forget();
    RefreshMilestoneVisibility().Forget();
}

void IAPPanelController::SwitchToFullShop(bool instantShop) {
    // Set before the layout changes because suspended work reads it: HideFullShopAsync gives up
    // when it sees true, and ApplyFlashArrangement then keeps _pack2_100TokensCell2 hidden.
    _onFullShop = true;
    Trigger(instantShop ? _instantShopAnimationTrigger : _animationTrigger);
    SetShown(_fullShopRoot.Get(), true);
    SetShown(_closeButton, true);
    SetShown(_miniShopCloseButton, false);
    SetShown(_moreOffersButton, false);
    SetShown(_pack2_100TokensCell2, false);
    if (AnimationTrigger* background = _fullBG_AnimationTrigger.Get()) {
        background->GetSceneObject().SetActive(true);
        background->TriggerAnimation();
    }
    if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
        scroll->SetEnabled(true);
    }
}

void IAPPanelController::HideFullShop() {
    HideFullShopAsync().Forget();
}

// Works in two stages. What doesn't depend on the flash pack changes at once, and the rest waits
// for the offer check, since _pack2_100TokensCell2 is shown only without an active offer.
Engine::Task<> IAPPanelController::HideFullShopAsync() {
    // Tells after the wait whether the panel still exists. The condition below tests it before
    // _onFullShop, because reading a member of a destroyed panel is undefined behaviour.
    const Engine::Ref<IAPPanelController> self(this);
    try {
        _onFullShop = false;
        SetShown(_fullShopRoot.Get(), false);
        SetShown(_closeButton, false);
        SetShown(_miniShopCloseButton, true);
        SetShown(_moreOffersButton, true);
        Engine::Task<bool> check = IsFlashPackActiveAsync();
        const bool flashActive = co_await check;
        // A switch to the full shop while the check ran wins: its layout stays.
        if (self.Get() == nullptr || _onFullShop) {
            co_return;
        }
        SetShown(_pack2_100TokensCell2, !flashActive);
        SetShown(_fullBG_AnimationTrigger, false);
        if (Engine::ScrollRect* scroll = _scrollRect.Get()) {
            scroll->SetEnabled(false);
        }
        Trigger(_scrollAnimationTrigger);
    } catch (const std::exception& error) {
        LogFailure("HideFullShop", error);
    }
}

// The cell leaves the list before its object is destroyed, so a later Refresh doesn't visit it,
// and the slot is emptied last so that the next refresh sees no cell. The caller's slot is passed
// by reference for that reason.
void IAPPanelController::RemoveCell(Engine::Ref<IAPCell>& cell) {
    IAPCell* target = cell.Get();
    std::erase_if(_iapCells, [target](const Engine::Ref<IAPCell>& entry) { return entry.Get() == target; });
    if (target != nullptr) {
        Engine::Destroy(target->GetSceneObject());
    }
    cell = nullptr;
}

// Clones a loaded template into the container and registers its cell. True means that this call
// filled the slot and initialized the cell; the milestone refresh relies on this to decide whether
// to record the ad state.
bool IAPPanelController::AdoptCell(const Engine::SceneObject* original, Engine::RectTransform* container,
                                   Engine::Ref<IAPCell>& slot) {
    // A template that loaded after another refresh made the cell adds none.
    if (original == nullptr || slot.Get() != nullptr) {
        return false;
    }
    Engine::SceneObject& copy =
        Engine::Instantiate(*original, container != nullptr ? &container->GetTransform() : nullptr);
    copy.SetActive(true);
    slot = copy.GetComponent<IAPCell>();
    IAPCell* cell = slot.Get();
    if (cell == nullptr) {
        return false;
    }
    // A cell is listed once at most, so Refresh initializes it once per pass.
    if (std::find(_iapCells.begin(), _iapCells.end(), slot) == _iapCells.end()) {
        _iapCells.push_back(slot);
    }
    cell->Initialize();
    return true;
}

// The two 2500 cells are opposites, so one gives way to the other. _pack2_100TokensCell2 depends
// on the layout too: without an offer it is shown in the mini shop and hidden in the full one, and
// with an offer it is hidden in both.
void IAPPanelController::ApplyFlashArrangement(bool flashActive) {
    SetShown(_pack2_100TokensCell, !flashActive);
    SetShown(_pack_2500TokensCell_1, flashActive);
    SetShown(_pack_2500TokensCell_2, !flashActive);
    SetShown(_pack2_100TokensCell2, !flashActive && !_onFullShop);
    SetShown(_flashPackContainer, flashActive);
}

// Brings the flash pack cell in line with the offer. An inactive offer removes the cell and
// restores the plain arrangement, an existing cell is only initialized again, a load already under
// way is left to finish, and otherwise a template is loaded and adopted.
Engine::Task<> IAPPanelController::RefreshFlashPackVisibility() {
    const Engine::Ref<IAPPanelController> self(this);
    try {
        Engine::Task<bool> check = IsFlashPackActiveAsync();
        const bool flashActive = co_await check;
        if (self.Get() == nullptr) {
            co_return;
        }
        if (!flashActive) {
            if (_activeFlashPackCell.Get() != nullptr) {
                RemoveCell(_activeFlashPackCell);
            }
            ApplyFlashArrangement(false);
            co_return;
        }
        if (IAPCell* cell = _activeFlashPackCell.Get()) {
            cell->Initialize();
            co_return;
        }
        if (_isFlashPackLoading) {
            co_return;
        }
        int index = Shell::FRCController::GetFlashPackConfig().variationIndex;
        // An index outside the list falls back to the first variation: with three providers, both
        // -1 and 3 become 0. An empty list gives 0 as well, so the test for emptiness must come
        // before the list is indexed.
        if (index < 0 || index >= static_cast<int>(_flashPackVariationProviders.size())) {
            index = 0;
        }
        if (_flashPackVariationProviders.empty()) {
            // With no variation to load, the other cells still take their offer arrangement.
            ApplyFlashArrangement(true);
            co_return;
        }
        // Raised after the last early return and before the load can suspend, so a refresh
        // arriving meanwhile stops at the test above.
        _isFlashPackLoading = true;
        try {
            Engine::Task<Engine::Ref<Engine::SceneObject>> load =
                _flashPackVariationProviders[static_cast<size_t>(index)].GetAssetAsync();
            const Engine::Ref<Engine::SceneObject> asset = co_await load;
            if (self.Get() == nullptr) {
                co_return;
            }
            AdoptCell(asset.Get(), _flashPackContainer.Get(), _activeFlashPackCell);
        } catch (...) {
            // Lowered on failure too, or every later refresh would stop at the loading test and
            // the cell could never be loaded. The rethrow hands the error to the outer catch for
            // logging.
            if (self.Get() != nullptr) {
                _isFlashPackLoading = false;
            }
            throw;
        }
        _isFlashPackLoading = false;
        ApplyFlashArrangement(true);
    } catch (const std::exception& error) {
        LogFailure("RefreshFlashPackVisibility", error);
    }
}

// Like the flash pack refresh, but the cell also depends on whether ads are removed. That takes a
// second wait, and the panel's existence is tested again after each one.
Engine::Task<> IAPPanelController::RefreshMilestoneVisibility() {
    const Engine::Ref<IAPPanelController> self(this);
    try {
        Engine::Task<bool> check = MilestoneOfferService::IsOfferActiveAsync();
        const bool active = co_await check;
        if (self.Get() == nullptr) {
            co_return;
        }
        SetShown(_milestoneContainer, active);
        if (!active) {
            if (_activeMilestoneCell.Get() != nullptr) {
                RemoveCell(_activeMilestoneCell);
            }
            _activeMilestoneAdsRemovedState.reset();
            co_return;
        }
        Engine::Task<bool> removedCheck = Kerbo::Purchase::Controller::IapController::GetAreAdsRemovedAsync();
        const bool areAdsRemoved = co_await removedCheck;
        if (self.Get() == nullptr) {
            co_return;
        }
        // A cell is kept only if it was made for the present ad state. If it was made with false
        // recorded and the check now gives true, it is removed here, and the steps below load one
        // from _milestoneCoinPackProvider. A cell with no recorded state is replaced as well.
        if (_activeMilestoneCell.Get() != nullptr &&
            (!_activeMilestoneAdsRemovedState || *_activeMilestoneAdsRemovedState != areAdsRemoved)) {
            // The cell made for the other ad state is replaced.
            RemoveCell(_activeMilestoneCell);
            _activeMilestoneAdsRemovedState.reset();
        }
        if (IAPCell* cell = _activeMilestoneCell.Get()) {
            cell->Initialize();
            co_return;
        }
        if (_isMilestoneLoading) {
            co_return;
        }
        const TemplateProvider& provider =
            areAdsRemoved ? _milestoneCoinPackProvider : _milestoneAdsPackProvider;
        // A direct reference without an asset has nothing to load, so the refresh ends before the
        // loading flag is raised. Other kinds of source go on to GetAssetAsync.
        if (provider.IsSourceDirectReference() && provider.Asset() == nullptr) {
            co_return;
        }
        _isMilestoneLoading = true;
        try {
            Engine::Task<Engine::Ref<Engine::SceneObject>> load = provider.GetAssetAsync();
            const Engine::Ref<Engine::SceneObject> asset = co_await load;
            if (self.Get() == nullptr) {
                co_return;
            }
            if (AdoptCell(asset.Get(), _milestoneContainer.Get(), _activeMilestoneCell)) {
                // Records the value that picked the provider, and only when this call made the
                // cell, so the comparison in a later refresh describes the cell really in the
                // slot.
                _activeMilestoneAdsRemovedState = areAdsRemoved;
            }
        } catch (...) {
            if (self.Get() != nullptr) {
                _isMilestoneLoading = false;
            }
            throw;
        }
        _isMilestoneLoading = false;
    } catch (const std::exception& error) {
        LogFailure("RefreshMilestoneVisibility", error);
    }
}

void IAPPanelController::CloseButtonClicked() {
    CloseButtonClickedAsync().Forget();
}

// The panel closes before the popup is requested, so a missing UI manager or a failed popup is
// logged with the shop already closed. After ClosePanel only locals are used, so this coroutine
// needs no check that the panel still exists.
Engine::Task<> IAPPanelController::CloseButtonClickedAsync() {
    try {
        GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
        ClosePanel();
        GameServices* services = GameServices::Instance();
        UIManager* ui = services != nullptr ? services->UIManager() : nullptr;
        if (ui == nullptr) {
            throw std::logic_error("no UI manager for the rewarded-ad popup");
        }
        Engine::Task<RewardedAdPopupController*> popupTask = ui->RewardedAdPopupController();
        RewardedAdPopupController* popup = co_await popupTask;
        if (popup != nullptr) {
            popup->Show();
        }
    } catch (const std::exception& error) {
        LogFailure("CloseButtonClicked", error);
    }
}

}  // namespace Plumwick
