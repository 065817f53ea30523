/*
 * Offers two buttons, each tied to a callback that the caller passes to Show. OnInit connects the
 * buttons, Show stores the callbacks and amounts and starts the display without waiting, and
 * either press ends in Choose, which runs one callback and hides the popup. The stored callbacks
 * are the state that Show, Choose and ClearCallbacks share.
 */
#include "game/shell/UI/Popups/DailyGiftRewardChoicePopupController.h"

#include <exception>
#include <string>
#include <utility>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

namespace Plumwick {

void DailyGiftRewardChoicePopupController::OnInit() {
    PopupControllerBase::OnInit();
    if (Engine::Button* button = rewardedButton.Get()) {
        button->onClick.AddListener(this, &DailyGiftRewardChoicePopupController::OnRewardedClicked);
    }
    if (Engine::Button* button = normalButton.Get()) {
        button->onClick.AddListener(this, &DailyGiftRewardChoicePopupController::OnNormalClicked);
    }
}

// Callbacks left from an earlier showing are replaced, and either one may be empty: Choose then
// just hides.
void DailyGiftRewardChoicePopupController::Show(int32_t normalAmount, int32_t rewardedAmount,
                                                std::function<void()> onNormalSelected,
                                                std::function<void()> onRewardedSelected) {
    _onNormalSelected = std::move(onNormalSelected);
    _onRewardedSelected = std::move(onRewardedSelected);
    if (Engine::UIText* text = normalAmountText.Get()) {
        text->SetText(std::to_string(normalAmount));
    }
    if (Engine::UIText* text = rewardedAmountText.Get()) {
        text->SetText(std::to_string(rewardedAmount));
    }
    ShowAsync(Engine::Ref<DailyGiftRewardChoicePopupController>(this)).Forget();
}

// Static, with the Ref passed by value, so the coroutine frame owns its own handle to the popup.
// Nobody awaits this task, so exceptions are caught and logged here.
Engine::Task<> DailyGiftRewardChoicePopupController::ShowAsync(
    Engine::Ref<DailyGiftRewardChoicePopupController> self) {
    try {
        Engine::Task<> show = self->SetActivationStateAsync(true);
        co_await show;
    } catch (const std::exception& error) {
        Engine::Log::Info(KerboStudio::Core::Utilities::LogInfo("DailyGiftRewardChoicePopupController",
                                                                "Show", error.what())
                              .ToString());
    }
}

// Leaves the navigation stack right away, without waiting for the hide to finish.
void DailyGiftRewardChoicePopupController::Hide() {
    SetActivationStateAsync(false).Forget();
    RemoveFromNavigationStack();
}

void DailyGiftRewardChoicePopupController::SetButtonsInteractable(bool interactable) {
    for (const Engine::Ref<Engine::Button>& button : {rewardedButton, normalButton}) {
        if (Engine::Button* live = button.Get()) {
            live->SetInteractable(interactable);
        }
    }
}

void DailyGiftRewardChoicePopupController::ClearCallbacks() {
    _onNormalSelected = {};
    _onRewardedSelected = {};
}

void DailyGiftRewardChoicePopupController::OnNormalClicked() {
    Choose(false);
}

void DailyGiftRewardChoicePopupController::OnRewardedClicked() {
    Choose(true);
}

// The callback runs before the popup starts to hide; both are forgotten first, so a second press
// during the hide calls neither.
void DailyGiftRewardChoicePopupController::Choose(bool rewarded) {
    // Blocks further presses while the callback runs.
    SetButtonsInteractable(false);
    // Moved into a local, so a callback that calls Show or ClearCallbacks does not destroy the
    // function being executed.
    const std::function<void()> chosen =
        rewarded ? std::move(_onRewardedSelected) : std::move(_onNormalSelected);
    // Needed for the chosen one as well, since a moved-from std::function is not guaranteed to be
    // empty.
    ClearCallbacks();
    if (chosen) {
        chosen();
    }
    // Show does not touch this state, so the buttons must be usable again before the popup is next
    // shown.
    SetButtonsInteractable(true);
    Hide();
}

}  // namespace Plumwick
