/*
 * Runs the shop panel: it fills the cells, switches between a mini and a full layout, and swaps
 * packs depending on whether the flash pack is active. Enabling, a flash pack change and a
 * language change all lead to Refresh, which fills the cells at once and sets the packs after an
 * asynchronous check. ShowFullShop and HideFullShop record the layout in _onFullShop, and the
 * checks read it after their wait, so a late answer follows the layout now on screen.
 */
#include "game/economy/IAPPanel.h"

#include <exception>

#include "core/Animations/AnimationTrigger.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/common/Events/FlashPackStateChangedEvent.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/IAPCell.h"
#include "game/economy/IFlashPackOffer.h"
#include "game/economy/RewardedAdPanelController.h"

namespace {

// The asynchronous methods are started and forgotten, so no caller would see their exceptions;
// they catch them and report here.
void LogFailure(const char* method, const std::exception& error) {
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(IAPPanel::SCRIPT_NAME, method, error.what()).ToString());
}

// Switches the whole scene object that carries the component. An unset reference is skipped, so a
// panel may leave out some of its parts.
template <class T>
void SetShown(const Engine::Ref<T>& ref, bool shown) {
    if (T* target = ref.Get()) {
        target->GetSceneObject().SetActive(shown);
    }
}

// Chosen over the template for scene objects, which are switched directly and not through a
// component.
void SetShown(const Engine::Ref<Engine::SceneObject>& ref, bool shown) {
    if (Engine::SceneObject* object = ref.Get()) {
        object->SetActive(shown);
    }
}

// The flash pack's state for the reached level (a check that may start a cycle).
Engine::Task<bool> IsFlashPackActiveAsync() {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    int32_t reached = 0;
    // Without services or level progress the check still runs, with level 0.
    if (levels != nullptr) {
        Engine::Task<int32_t> read = levels->GetReachedLevelNoAsync();
        reached = co_await read;
    }
    Engine::Task<bool> check = Plumwick::Economy::FlashPackOffer().IsOfferActiveAsync(reached);
    co_return co_await check;
}

}  // namespace

void IAPPanel::Initialize() {
    PanelBase::Initialize();
    Refresh();
}

void IAPPanel::Initialize(bool animActive) {
    PanelBase::Initialize(animActive);
    Refresh();
}

void IAPPanel::OnEnable() {
    if (Engine::Button* button = closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanel::CloseButtonClicked);
    }
    if (Engine::Button* button = miniShopCloseButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanel::CloseButtonClicked);
    }
    if (Engine::Button* button = moreOffersButton.Get()) {
        ListenWhileEnabled(button->onClick, &IAPPanel::FullShopOpener);
    }
    ListenWhileEnabled(Plumwick::GameEvents::FlashPackStateChanged(), &IAPPanel::Refresh);
    ListenWhileEnabled(Plumwick::LocalizationHelper::OnLanguageChanged(), &IAPPanel::OnLanguageChanged);
    Refresh();
    // Comes last and clears _onFullShop, so the panel opens in the mini layout even if it was
    // closed in the full one.
    HideFullShop();
}

void IAPPanel::FullShopOpener() {
    ShowFullShop(false);
}

void IAPPanel::OnLanguageChanged(const std::string&) {
    Refresh();
}

// Each live cell starts a new generation in its Initialize, which makes its earlier look-ups
// stale. The flash pack check is not awaited, so the packs may change a little after the cells are
// filled.
void IAPPanel::Refresh() {
    // A copy: a cell's refresh may not change the list.
    const std::vector<Engine::Ref<Plumwick::IAPCell>> cells = iapCells;
    for (const Engine::Ref<Plumwick::IAPCell>& cell : cells) {
        if (Plumwick::IAPCell* target = cell.Get()) {
            target->Initialize();
        }
    }
    RefreshFlashPackVisibility().Forget();
}

void IAPPanel::ShowFullShop(bool instantShop) {
    // Set before the layout changes: a HideFullShopAsync still waiting for its check sees it and
    // gives up.
    _onFullShop = true;
    // The flag picks the opening animation and nothing else; the resulting layout is the same.
    if (AnimationTrigger* trigger = (instantShop ? instantShopAnimationTrigger : animationTrigger).Get()) {
        trigger->TriggerAnimation();
    }
    SetShown(fullShopRoot, true);
    SetShown(closeButton, true);
    SetShown(miniShopCloseButton, false);
    SetShown(moreOffersButton, false);
    // This cell belongs to the mini layout. RefreshFlashPackVisibility follows the same rule
    // through _onFullShop.
    SetShown(pack2_100TokensCell2, false);
    if (AnimationTrigger* background = fullBG_animationTrigger.Get()) {
        // HideFullShopAsync switches the background's object off, so it is switched on again
        // before its animation is triggered.
        background->GetSceneObject().SetActive(true);
        background->TriggerAnimation();
    }
}

void IAPPanel::HideFullShop() {
    HideFullShopAsync().Forget();
}

// The root and the buttons change at once; the extra pack and the background wait for the flash
// pack check. If the check fails, the error is logged and those two stay as they were.
Engine::Task<> IAPPanel::HideFullShopAsync() {
    const Engine::Ref<IAPPanel> self(this);
    try {
        _onFullShop = false;
        SetShown(fullShopRoot, false);
        SetShown(closeButton, false);
        SetShown(miniShopCloseButton, true);
        SetShown(moreOffersButton, true);
        Engine::Task<bool> check = IsFlashPackActiveAsync();
        const bool flashActive = co_await check;
        // A switch to the full shop while the check ran wins: its layout stays.
        if (self.Get() == nullptr || _onFullShop) {
            co_return;
        }
        SetShown(pack2_100TokensCell2, !flashActive);
        SetShown(fullBG_animationTrigger, false);
    } catch (const std::exception& error) {
        LogFailure("HideFullShop", error);
    }
}

// Swaps the cells in pairs. With the flash pack active, its own cell and pack_2500TokensCell_1
// show, while pack2_100TokensCell and pack_2500TokensCell_2 are hidden; otherwise it is the other
// way round.
Engine::Task<> IAPPanel::RefreshFlashPackVisibility() {
    const Engine::Ref<IAPPanel> self(this);
    try {
        Engine::Task<bool> check = IsFlashPackActiveAsync();
        const bool flashActive = co_await check;
        if (self.Get() == nullptr) {
            co_return;
        }
        SetShown(flashPackFpoCell, flashActive);
        SetShown(pack2_100TokensCell, !flashActive);
        SetShown(pack_2500TokensCell_1, flashActive);
        SetShown(pack_2500TokensCell_2, !flashActive);
        // Needs both conditions: with no flash pack but the full shop open, the cell stays hidden.
        // _onFullShop is read after the wait, so a layout switch made meanwhile counts.
        SetShown(pack2_100TokensCell2, !flashActive && !_onFullShop);
    } catch (const std::exception& error) {
        LogFailure("RefreshFlashPackVisibility", error);
    }
}

// Shared by the close buttons of both layouts. After closing, it enables the rewarded ad panel
// again if there is one.
void IAPPanel::CloseButtonClicked() {
    Plumwick::GameEvents::GameplayEvents::Raise(
        Plumwick::GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    ClosePanel();
    if (RewardedAdPanelController* rewarded = RewardedAdPanelController::Instance()) {
        rewarded->EnablePanel();
    }
}
