/*
 * Runs an offer popup from placing its template to destroying the instance. ShowTemplateAsync
 * places and activates it, then gives the view two callbacks: claim leads to HandleClaimAsync,
 * which runs the derived class's step and its delay before hiding, and close leads straight to
 * HideAsync. _isHiding lets the first hide through and stays set after a successful one until the
 * next show. The coroutines keep a Ref to the popup, since it may be destroyed during an await.
 */
#include "game/offers/Popups/OfferPopupBase.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/economy/OfferAnalyticsService.h"
#include "game/offers/Popups/OfferViewBase.h"

namespace Plumwick {

void OfferPopupBase::LogError(const char* method, const std::string& message) const {
    Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo(ScriptName(), method, message).ToString());
}

void OfferPopupBase::OnInit() {
    PopupControllerBase::OnInit();
    // Made on first request with its object on: it is off screen until its first show.
    GetSceneObject().SetActive(false);
}

// Null between showings, and for a template whose instance carries no OfferViewBase.
OfferViewBase* OfferPopupBase::ActiveView() const {
    Engine::SceneObject* instance = offers.activeInstance.Get();
    return instance != nullptr ? instance->GetComponent<OfferViewBase>() : nullptr;
}

// The animation container is the instance's own transform, so it is dropped along with the
// instance.
void OfferPopupBase::ClearActiveOfferImmediate() {
    if (offers.activeInstance) {
        offers.Clear();
        DisplayStateChangeAnimContainer = nullptr;
    }
}

Engine::Task<bool> OfferPopupBase::ShowTemplateAsync(int index, std::string offerTypeName,
                                                     std::string uiTypeName) {
    Engine::Ref<OfferPopupBase> self(this);
    _isHiding = false;
    co_await Engine::NextFrame();
    if (!self) {
        co_return false;
    }
    // A previous offer may still be placed; it is removed before the new one goes in.
    ClearActiveOfferImmediate();
    const OfferTemplateSlot::Outcome outcome = co_await offers.PlaceAsync(index);
    if (!self) {
        co_return false;
    }
    if (outcome != OfferTemplateSlot::Outcome::Placed) {
        LogError("ShowAsync", OfferTemplateSlot::FailureText(outcome, offerTypeName, uiTypeName, index,
                                                             offers.ProviderCount()));
        co_return false;
    }
    SetDisplayStateChangeAnimContainer(&offers.activeInstance->GetTransform());
    AddToNavigationStack();
    co_await SetActivationStateAsync(true);
    co_await Engine::NextFrame();
    OfferPopupBase* popup = self.Get();
    if (popup == nullptr) {
        co_return false;
    }
    // The callbacks hold the Ref rather than a bare pointer, so a click after the popup has gone
    // does nothing. Without a view nothing is bound here, and the back key hides the popup
    // directly.
    if (OfferViewBase* view = popup->ActiveView()) {
        view->Initialize(
            [self]() {
                if (OfferPopupBase* shown = self.Get()) {
                    shown->HandleClaimAsync().Forget();
                }
            },
            [self]() {
                if (OfferPopupBase* shown = self.Get()) {
                    shown->HideAsync().Forget();
                }
            });
    }
    co_return popup->IsVisible();
}

Engine::Task<> OfferPopupBase::HideAsync() {
    // A claim and a close can both end here; while one hide runs, the others return before
    // touching the analytics context or the navigation stack.
    if (_isHiding || !IsVisible()) {
        co_return;
    }
    _isHiding = true;
    Engine::Ref<OfferPopupBase> self(this);
    std::string failure;
    try {
        Economy::OfferAnalyticsService::ClearCurrentOfferContext();
        co_await SetActivationStateAsync(false);
        if (OfferPopupBase* popup = self.Get()) {
            popup->RemoveFromNavigationStack();
            popup->ClearActiveOfferImmediate();
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        if (OfferPopupBase* popup = self.Get()) {
            // A failed hide may be tried again.
            popup->_isHiding = false;
            popup->LogError("HideAsync", failure);
        }
    }
}

Engine::Task<> OfferPopupBase::HandleClaimAsync() {
    Engine::Ref<OfferPopupBase> self(this);
    // Read before the first await: the log at the end needs the script name even if the popup has
    // been destroyed by then.
    const std::string script = ScriptName();
    const int delay = ClaimHideDelayMilliseconds();
    std::string failure;
    try {
        co_await ClaimStepAsync();
        if (delay > 0) {
            co_await Engine::Delay(delay);
        }
        if (OfferPopupBase* popup = self.Get()) {
            co_await popup->HideAsync();
        }
    } catch (const std::exception& error) {
        failure = Engine::Log::FullText(error);
    }
    if (!failure.empty()) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo(script, "HandleClaimAsync", failure).ToString());
    }
}

void OfferPopupBase::OnBackButtonSignalReceived() {
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    // With a view the close goes through it; HideAsync is called directly only when there is none.
    if (OfferViewBase* view = ActiveView()) {
        view->RequestClose();
    } else {
        HideAsync().Forget();
    }
}

}  // namespace Plumwick
