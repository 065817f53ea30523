/*
 * Runs the rating panel: Initialize resets it, SetChoosenStar records the choice and unlocks
 * submitting, and the submit press acts on the stored number. Low ratings close the panel, while
 * high ones set the saved rated flag, which RateUsManager checks before it prompts.
 */
#include "game/shell/UI/RateUs/RateUsPanel.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/log/Log.h"
#include "game/common/SaveData/MonetizationSaveData.h"
#include "game/common/SaveData/SaveManagerService.h"
#include "game/common/Services/GameServices.h"
#include "game/shell/UI/RateUs/RateUsSubmitButton.h"

namespace Plumwick {
namespace {

// RateUsPopupController has its own constant with the same value; change both together.
constexpr int HIGHEST_LOW_RATING = 3;

}  // namespace

void RateUsPanel::OnEnable() {
    if (CloseButton) {
        ListenWhileEnabled(CloseButton->onClick, &RateUsPanel::OnCloseButtonPressed);
    }
    if (RateUsButton) {
        ListenWhileEnabled(RateUsButton->onClick, &RateUsPanel::OnRateUsButtonPressed);
    }
}

// Zero stars means no choice yet, so the button stays locked until SetChoosenStar is called.
void RateUsPanel::Initialize() {
    choosenStar = 0;
    PanelBase::Initialize();
    if (RateUsButton) {
        RateUsButton->SetInteractable(false);
    }
    if (RateUsSubmitButton* submit = rateUsSubmitButton.Get()) {
        submit->Initialize();
    }
}

void RateUsPanel::SetChoosenStar(int staramount) {
    if (RateUsButton && !RateUsButton->Interactable()) {
        RateUsButton->SetInteractable(true);
    }
    choosenStar = staramount;
    if (RateUsSubmitButton* submit = rateUsSubmitButton.Get()) {
        submit->EnableButtonView();
        // Three stars give gray and four give green, the same split the submit press uses.
        if (staramount > HIGHEST_LOW_RATING) {
            submit->ChangeColorsToGreen();
        } else {
            submit->ChangeColorsToGray();
        }
    }
}

void RateUsPanel::OnCloseButtonPressed() {
    ClosePanel();
}

void RateUsPanel::OnRateUsButtonPressed() {
    OnRateUsButtonPressedAsync().Forget();
}

Engine::Task<> RateUsPanel::OnRateUsButtonPressedAsync() {
    if (choosenStar <= HIGHEST_LOW_RATING) {
        ClosePanel();
        co_return;
    }
    // Covers loading and saving alike: the press handler drops the task, so a failure has to be
    // logged here.
    try {
        GameServices* services = GameServices::Instance();
        SaveManagerService* saves = services != nullptr ? services->SaveManagerService() : nullptr;
        const std::shared_ptr<Economy::MonetizationSaveData> record =
            saves != nullptr ? saves->GetMonetizationSaveData() : nullptr;
        if (!record) {
            throw std::logic_error("the monetization record is not loaded");
        }
        Economy::MonetizationSaveDataContainer* data = co_await record->GetDataContainerAsync();
        // Changes the loaded container in place; SaveAsync then writes the record out.
        data->RateUs.IsGameRated = true;
        co_await record->SaveAsync();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

}  // namespace Plumwick
