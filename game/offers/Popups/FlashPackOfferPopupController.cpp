/*
 * Shows the flash-pack offer and takes it down again. ShowAsync tells the service the popup is
 * open, places the configured variation's cell, binds its cancel and claim buttons, then activates
 * the popup and checks at once whether the offer has ended. The same check runs on state changes
 * while the popup is enabled. Cancel, an ended offer and a finished free claim all go through
 * ClosePopupAsync to HideAsync, which clears the open mark. After an await, popup state is touched
 * only if a Ref shows that the popup still exists.
 */
#include "game/offers/Popups/FlashPackOfferPopupController.h"

#include <exception>
#include <string>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/IHintPanel.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/IAPCell.h"
#include "game/economy/OfferAnalyticsService.h"
#include "game/offers/FlashPackOfferService.h"
#include "game/offers/OfferRecord.h"

namespace Plumwick {
namespace {

using Offers::FlashPackOfferService;

void LogError(const char* method, const std::string& message) {
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(FlashPackOfferPopupController::SCRIPT_NAME, method, message)
            .ToString());
}

}  // namespace

// The names do not follow the index: 1 is flash_pack_2, while 0 and any value without a name of
// its own give flash_pack_1.
const char* FlashPackOfferPopupController::OfferTypeName(int32_t variationIndex) {
    return variationIndex == WELCOME_PACK_VARIATION ? "welcome_pack"
           : variationIndex == 1                    ? "flash_pack_2"
                                                    : "flash_pack_1";
}

void FlashPackOfferPopupController::OnInit() {
    PopupControllerBase::OnInit();
    // Made on first request with its object on: it is off screen until its first show.
    GetSceneObject().SetActive(false);
    // The flag keeps a repeated OnInit from binding the trigger twice, which would run
    // OnCancelClicked twice for one press.
    if (Engine::Button* cancel = _cancelTrigger.Get(); cancel != nullptr && !_cancelRegistered) {
        Listen(cancel->onClick, &FlashPackOfferPopupController::OnCancelClicked);
        _cancelRegistered = true;
    }
}

void FlashPackOfferPopupController::OnEnable() {
    ListenWhileEnabled(FlashPackOfferService::OnStateChanged(),
                       &FlashPackOfferPopupController::OnStateChanged);
}

void FlashPackOfferPopupController::OnDisable() {
    _claimClick.Reset();
}

// Drops the cell of the last showing: its cancel subscription, its instance and the references
// into it. ShowAsync calls it before placing, so a placement that fails leaves claimButton and
// _activeIapCell null instead of pointing at the old cell.
void FlashPackOfferPopupController::ForgetCell() {
    _cellCancelClick.Reset();
    _iapCellVariations.Clear();
    _activeIapCell = nullptr;
    claimButton = nullptr;
}

Engine::Task<> FlashPackOfferPopupController::ShowAsync() {
    Engine::Ref<FlashPackOfferPopupController> self(this);
    FlashPackOfferService::SetPopupOpen(true);
    _variationIndex = Offers::FlashPackConfigProvider::GetConfig().variationIndex;
    ForgetCell();
    // A configured index without a template falls back to the first one: with three templates, 3
    // or -1 becomes 0. The corrected value also decides the analytics name and whether a claim is
    // free.
    if (_variationIndex < 0 || _variationIndex >= _iapCellVariations.ProviderCount()) {
        _variationIndex = 0;
    }
    const OfferTemplateSlot::Outcome outcome = co_await _iapCellVariations.PlaceAsync(_variationIndex);
    if (!self) {
        co_return;
    }
    if (outcome == OfferTemplateSlot::Outcome::Placed) {
        Engine::SceneObject& instance = *_iapCellVariations.activeInstance;
        // The variation's card holds its product row below its root.
        _activeIapCell = instance.GetComponentInChildren<IAPCell>(true);
        claimButton = instance.GetComponent<Engine::Button>();
        SetDisplayStateChangeAnimContainer(&instance.GetTransform());
        // These buttons belong to the new instance, so they are bound on each showing, unlike
        // _cancelTrigger, which is bound once in OnInit.
        if (IAPCell* cell = _activeIapCell.Get()) {
            if (Engine::Button* cancel = cell->CancelButton()) {
                _cellCancelClick =
                    cancel->onClick.Listen(*this, &FlashPackOfferPopupController::OnCancelClicked);
            }
            cell->Initialize();
        }
        if (Engine::Button* claim = claimButton.Get()) {
            _claimClick = claim->onClick.Listen(*this, &FlashPackOfferPopupController::OnClaimClicked);
            claim->SetInteractable(true);
        }
    }
    AddToNavigationStack();
    co_await SetActivationStateAsync(true);
    if (!self) {
        co_return;
    }
    // CloseIfEndedAsync returns at once while the popup is not visible, so a state change during
    // placing could be missed; this call checks again now that the popup is shown.
    OnStateChanged();
    Economy::OfferAnalyticsService::SendOfferShown("flash_pack_offer", OfferTypeName(_variationIndex),
                                                   "popup");
}

Engine::Task<> FlashPackOfferPopupController::HideAsync() {
    Engine::Ref<FlashPackOfferPopupController> self(this);
    // A failure is held until the open mark is cleared, then thrown on to the caller. Without this
    // the service would still have the popup marked as open after a failed hide.
    std::exception_ptr failure;
    try {
        _cellCancelClick.Reset();
        Economy::OfferAnalyticsService::ClearCurrentOfferContext();
        co_await SetActivationStateAsync(false);
        if (self) {
            RemoveFromNavigationStack();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    FlashPackOfferService::SetPopupOpen(false);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Does nothing when the popup is not visible, so a request that comes after it has gone is
// ignored.
Engine::Task<> FlashPackOfferPopupController::ClosePopupAsync() {
    if (IsVisible()) {
        co_await HideAsync();
    }
}

void FlashPackOfferPopupController::OnCancelClicked() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    ClosePopupAsync().Forget();
}

// A purchase settles the answer, so the level is not read in that case. Otherwise the offer must
// be active for the shown level number.
Engine::Task<bool> FlashPackOfferPopupController::ShouldClosePopupAsync() {
    Engine::Task<bool> purchaseRead = FlashPackOfferService::GetHasAnyPurchaseAsync();
    if (co_await purchaseRead) {
        co_return true;
    }
    // Judged by the reached level alone, a popup whose window opened for a level past it would
    // close as it opens.
    Engine::Task<int32_t> levelRead = Offers::FlashPackShownLevelNoAsync();
    const int32_t levelNo = co_await levelRead;
    Engine::Task<bool> activeRead = FlashPackOfferService::IsOfferActiveAsync(levelNo);
    const bool active = co_await activeRead;
    co_return !active;
}

void FlashPackOfferPopupController::OnStateChanged() {
    CloseIfEndedAsync().Forget();
}

// Waits for the answer, then starts the close without waiting for it. The popup may be destroyed
// during the wait, hence the Ref; an error in the check is logged and leaves the popup open.
Engine::Task<> FlashPackOfferPopupController::CloseIfEndedAsync() {
    if (!IsVisible()) {
        co_return;
    }
    Engine::Ref<FlashPackOfferPopupController> self(this);
    std::string failure;
    try {
        const bool close = co_await ShouldClosePopupAsync();
        if (close && self) {
            self->ClosePopupAsync().Forget();
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("OnStateChanged", failure);
    }
}

// For a paid variation this only disables the button and plays the click. Hints are granted here
// for the welcome pack alone, and only with a claim button present.
void FlashPackOfferPopupController::OnClaimClicked() {
    Engine::Button* claim = claimButton.Get();
    if (claim != nullptr) {
        // Once per showing: the welcome pack is granted at most once.
        claim->SetInteractable(false);
    }
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    if (claim != nullptr && _variationIndex == WELCOME_PACK_VARIATION) {
        ApplyFreeHintAsync().Forget();
    }
}

// Unlocks every hint still locked in the current level, not just one, then refreshes the hint
// panel and closes the popup.
Engine::Task<> FlashPackOfferPopupController::ApplyFreeHintAsync() {
    Engine::Ref<FlashPackOfferPopupController> self(this);
    std::string failure;
    try {
        Levels::ILevelProgress& levels = Offers::RequireLevelManager();
        // Without a current level the list stays empty, and the method ends below with nothing
        // unlocked.
        const std::vector<std::string> hints =
            levels.CurrentLevelID().has_value()
                ? LocalizationHelper::GetLocalizedHintList(*levels.CurrentLevelID())
                : std::vector<std::string>{};
        const int32_t total = static_cast<int32_t>(hints.size());
        if (total < 1) {
            co_return;
        }
        const int32_t unlocked = co_await levels.GetUnlockedHintCountAsync();
        // The count is taken as the number of the last open hint, counting from 1: with 2 of 5
        // open, the loop unlocks 3, 4 and 5; with all 5 open it does not run.
        for (int32_t hint = unlocked + 1; hint <= total; ++hint) {
            levels.UnlockHint(hint, false);
        }
        if (Levels::IHintPanel* panel = GameServices::CurrentHintPanel()) {
            co_await panel->RefreshHintCellsAsync();
        }
        // The unlock calls have been made by now even if the popup has gone; the Ref only decides
        // whether there is one to close.
        if (FlashPackOfferPopupController* popup = self.Get()) {
            popup->ClosePopupAsync().Forget();
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("ApplyFreeHintAsync", failure);
    }
}

}  // namespace Plumwick
