/*
 * Shows one fail offer at a time and settles a single close reason for it. ShowAsync arms a
 * completion source, replaces the old template instance and wires the view's claim and dismiss
 * callbacks; WaitUntilClosedAsync hands out that source's task. HandleClaimAsync and HideAsync
 * both report through CompleteClose, where the first result stands. A claim settles the reason
 * without hiding the popup, so a separate hide is needed to take it off screen.
 */
#include "game/offers/Popups/FailOfferPopupController.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/OfferAnalyticsService.h"
#include "game/offers/FailOfferService.h"
#include "game/offers/Popups/FailOfferView.h"

namespace Plumwick {
namespace {

const char* TypeName(FailOfferType type) {
    return type == FailOfferType::FreeHint ? "FreeHint" : type == FailOfferType::FreeSkip ? "FreeSkip" : "?";
}

const char* TypeName(FailOfferUIType type) {
    return type == FailOfferUIType::Popup ? "Popup" : type == FailOfferUIType::Banner ? "Banner" : "?";
}

// The level number the goods go to should no level be in play when the purchase is granted.
int32_t ClaimLevelNo() {
    GameServices* services = GameServices::Instance();
    Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    return levels != nullptr ? levels->CurrentLevelId() : 0;
}

void LogError(const char* method, const std::string& message) {
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo(FailOfferPopupController::SCRIPT_NAME, method, message)
            .ToString());
}

}  // namespace

int FailOfferPopupController::GetProviderIndex(FailOfferType offerType, FailOfferUIType uiType) {
    const bool popup = uiType == FailOfferUIType::Popup;
    // Tested apart from the switch so that a form other than Popup or Banner gives -1 and is not
    // taken for a banner. FreeSkip as a banner, for example, passes and gives 3.
    if (!popup && uiType != FailOfferUIType::Banner) {
        return -1;
    }
    switch (offerType) {
        case FailOfferType::FreeHint:
            return popup ? 0 : 1;
        case FailOfferType::FreeSkip:
            return popup ? 2 : 3;
    }
    return -1;
}

void FailOfferPopupController::OnInit() {
    PopupControllerBase::OnInit();
    // Made on first request with its object on: it is off screen until its first show.
    GetSceneObject().SetActive(false);
    // The flag keeps a repeated OnInit from adding a second listener, which would handle one press
    // twice.
    if (Engine::Button* cancel = cancelTrigger.Get(); cancel != nullptr && !_cancelRegistered) {
        cancel->onClick.AddListener(this, &FailOfferPopupController::OnCancelClicked);
        _cancelRegistered = true;
    }
}

FailOfferView* FailOfferPopupController::ActiveView() const {
    Engine::SceneObject* instance = offers.activeInstance.Get();
    return instance != nullptr ? instance->GetComponent<FailOfferView>() : nullptr;
}

void FailOfferPopupController::CompleteClose(FailOfferCloseReason reason) {
    if (_closeCompletionSource.has_value()) {
        // TrySetResult leaves an already completed source as it is, which lets several paths
        // report a close without checking each other.
        _closeCompletionSource->TrySetResult(reason);
    }
}

void FailOfferPopupController::LogFailedShowOnce(const std::string& text) {
    // A template that does not place would otherwise write the same line at every retry.
    const int32_t level = Offers::FailOfferService::CurrentLevelNo();
    // Only the last level logged is remembered: two failures at level 7 write one line, a failure
    // at level 8 writes another, and a later one at level 7 is logged again.
    if (_failedShowLoggedLevel != level) {
        _failedShowLoggedLevel = level;
        LogError("ShowAsync", text);
    }
}

Engine::Task<bool> FailOfferPopupController::ShowAsync(FailOfferType offerType, FailOfferUIType uiType) {
    Engine::Ref<FailOfferPopupController> self(this);
    std::string failure;
    try {
        _isClosing = false;
        // A fresh source for each showing: the old one may already hold a reason, which would make
        // a new wait end at once.
        _closeCompletionSource.emplace();
        CurrentOfferType = offerType;
        CurrentUIType = uiType;
        if (Engine::SceneObject* dimmer = diasbler.Get()) {
            dimmer->SetActive(uiType == FailOfferUIType::Popup);
        }
        // Waits a frame and removes the previous instance before the new one is placed. The popup
        // may be gone after this or any other wait, hence the checks of `self`.
        co_await ClearActiveOfferAsync();
        if (!self) {
            co_return false;
        }
        const int index = GetProviderIndex(offerType, uiType);
        const OfferTemplateSlot::Outcome outcome = co_await offers.PlaceAsync(index);
        if (!self) {
            co_return false;
        }
        if (outcome != OfferTemplateSlot::Outcome::Placed) {
            LogFailedShowOnce(OfferTemplateSlot::FailureText(outcome, TypeName(offerType), TypeName(uiType),
                                                             index, offers.ProviderCount()));
            // Releases anyone waiting for the close, since an offer that never appeared cannot be
            // dismissed or claimed.
            CompleteClose(FailOfferCloseReason::System);
            co_return false;
        }
        // Needs the instance just placed, and must come before SetActivationStateAsync so that the
        // show animation moves this offer's view.
        SetDisplayStateChangeAnimContainer(&offers.activeInstance->GetTransform());
        if (FailOfferView* view = ActiveView()) {
            // Both callbacks hold a Ref and look the popup up when pressed, so a press after its
            // destruction does nothing.
            view->Initialize(
                [self]() {
                    if (FailOfferPopupController* popup = self.Get()) {
                        popup->HandleClaimAsync().Forget();
                    }
                },
                [self]() {
                    if (FailOfferPopupController* popup = self.Get()) {
                        popup->HideAsync(FailOfferCloseReason::UserDismiss).Forget();
                    }
                });
        }
        AddToNavigationStack();
        co_await SetActivationStateAsync(true);
        // Sent after the activation has finished, so a show that throws on the way is not reported
        // as shown.
        Economy::OfferAnalyticsService::SendOfferShown("fail_offer", TypeName(offerType), TypeName(uiType));
        co_return true;
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    LogError("ShowAsync", failure);
    if (FailOfferPopupController* popup = self.Get()) {
        popup->CompleteClose(FailOfferCloseReason::System);
    }
    co_return false;
}

Engine::Task<FailOfferCloseReason> FailOfferPopupController::WaitUntilClosedAsync() const {
    if (!_closeCompletionSource.has_value()) {
        return Engine::Task<FailOfferCloseReason>::FromResult(FailOfferCloseReason::System);
    }
    return _closeCompletionSource->GetTask();
}

Engine::Task<> FailOfferPopupController::HandleClaimAsync() {
    // With no source armed, WaitUntilClosedAsync gives a completed task, so a claim before the
    // first showing is dropped here too.
    if (_isClosing || WaitUntilClosedAsync().IsCompleted()) {
        // The showing has its reason already: a claim after a dismissal in the same frame is late.
        co_return;
    }
    const FailOfferView* view = ActiveView();
    Offers::FailOfferClaim claim;
    claim.offerType = CurrentOfferType;
    // Without a view the product id stays empty; HideAsync later discards such a claim.
    claim.productId = view != nullptr ? view->ProductId() : std::string();
    claim.levelNo = ClaimLevelNo();
    // Pending at once; kept in the record so that a kill before the purchase's goods are stored
    // does not lose them.
    Engine::Task<bool> store = Offers::FailOfferService::StoreClaimAsync(std::move(claim));
    // The reason is settled before the save is awaited, so a caller waiting for the close is not
    // held up by storage.
    CompleteClose(FailOfferCloseReason::Claim);
    co_await store;
}

void FailOfferPopupController::OnCancelClicked() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    HideAsync(FailOfferCloseReason::UserDismiss).Forget();
}

Engine::Task<> FailOfferPopupController::HideAsync(FailOfferCloseReason reason) {
    if (_isClosing) {
        co_return;
    }
    _isClosing = true;
    // The reason is taken now, not when the hide animation ends, so a claim or a second close that
    // comes in the same frame cannot overtake it.
    CompleteClose(reason);
    Engine::Ref<FailOfferPopupController> self(this);
    std::string failure;
    try {
        // A popup that is not visible skips the animation and cleanup, but the claim check and the
        // closing state below still run.
        if (IsVisible()) {
            Economy::OfferAnalyticsService::ClearCurrentOfferContext();
            co_await SetActivationStateAsync(false);
            if (self) {
                RemoveFromNavigationStack();
                // Cleared only after the hide animation, which needs the instance to stay on
                // screen until it ends.
                ClearActiveOfferImmediate();
            }
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        LogError("HideAsync", failure);
    }
    FailOfferPopupController* popup = self.Get();
    if (popup == nullptr) {
        co_return;
    }
    // A claim that named no product started no purchase, so nothing can confirm or fail it: it
    // ends with its popup. A named one stays until the store answers for its product.
    if (Offers::FailOfferService::IsPurchasePending() &&
        Offers::FailOfferService::PendingProductId().empty()) {
        // Copied before the pending claim is cleared, because the stored one is then removed by
        // this value.
        const Offers::FailOfferClaim claim = Offers::FailOfferService::PendingClaim();
        Offers::FailOfferService::ClearPendingClaim();
        Offers::FailOfferService::ClearStoredClaimAsync(claim).Forget();
    }
    popup->CompleteClose(reason);
    popup->_lastCloseReason = reason;
    // Reached after a failed hide as well, since the exception is caught above; left set, the flag
    // would make later hides and claims return at once.
    popup->_isClosing = false;
}

void FailOfferPopupController::ClearActiveOfferImmediate() {
    if (offers.activeInstance) {
        offers.Clear();
        // The animation container pointed at the instance just removed, so it is reset along with
        // it.
        DisplayStateChangeAnimContainer = nullptr;
    }
}

Engine::Task<> FailOfferPopupController::ClearActiveOfferAsync() {
    Engine::Ref<FailOfferPopupController> self(this);
    co_await Engine::NextFrame();
    if (FailOfferPopupController* popup = self.Get()) {
        popup->ClearActiveOfferImmediate();
    }
}

}  // namespace Plumwick
