/*
 * Builds and runs a popup with a single claim button. ShowAsync resets the claim state, a press
 * starts ClaimAsync, and that awaits the economy manager, refreshes the coin count, plays the
 * burst and ends in HideAsync on success and failure alike. Each coroutine that touches the popup
 * after an await holds a Ref to it and checks that it is still there.
 */
#include "game/shell/UI/Popups/EconomyMigrationPopupController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/UI/ScalableButton.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/Utilities/GameTime.h"
#include "game/economy/CoinBurst.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;

constexpr glm::vec2 CARD_SIZE{900.0f, 820.0f};

}  // namespace

void EconomyMigrationPopupController::BuildTemplate(Engine::SceneObject& root) {
    EconomyMigrationPopupController* popup = nullptr;
    ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<EconomyMigrationPopupController>(), popup, CARD_SIZE);
    RectTransform& card = *frame.card;
    ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Shop_MigrationTitle");
    // Only the claim closes this popup.
    if (header.closeButton != nullptr) {
        header.closeButton->GetSceneObject().SetActive(false);
    }

    RectTransform& coin =
        ShellUi::Anchored("Coin", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -220.0f}, {180.0f, 180.0f});
    ShellUi::AddImage(coin, ShellUi::Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    // The burst is parented to the coin and given the coin's size; ClaimAsync plays it.
    popup->coinParticleEmitter = &BuildCoinBurst(coin.GetTransform(), {180.0f, 180.0f});

    RectTransform& body = ShellUi::Anchored("Body", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -430.0f},
                                            {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, 180.0f});
    ShellUi::AddLocalizedLabel(body, TABLE, "Shop_MigrationBody", ShellUi::Sizes::BODY,
                               ShellUi::Colors::TEXT_DARK);

    RectTransform& claim =
        ShellUi::Anchored("ClaimButton", card.GetTransform(), {0.5f, 0.0f},
                          {0.0f, ShellUi::Sizes::MARGIN + 20.0f}, {560.0f, ShellUi::Sizes::BUTTON_HEIGHT});
    popup->claimButton = &ShellUi::AddLocalizedButton(claim, ShellUi::Colors::POSITIVE, TABLE, "Shop_Claim",
                                                      ShellUi::Sizes::HEADING);
}

void EconomyMigrationPopupController::OnEnable() {
    if (Engine::Button* button = claimButton.Get()) {
        ListenWhileEnabled(button->onClick, &EconomyMigrationPopupController::OnClaimButtonClicked);
    }
}

// A finished claim leaves isClaiming set and the button disabled, so both are reset before the
// popup becomes visible.
Engine::Task<> EconomyMigrationPopupController::ShowAsync() {
    AddToNavigationStack();
    isClaiming = false;
    if (Engine::Button* button = claimButton.Get()) {
        button->SetInteractable(true);
    }
    co_await SetActivationStateAsync(true);
}

// The popup may be destroyed while the hide is awaited, so the Ref is taken beforehand and the
// navigation stack is left only if it survived.
Engine::Task<> EconomyMigrationPopupController::HideAsync() {
    const Engine::Ref<EconomyMigrationPopupController> self(this);
    co_await SetActivationStateAsync(false);
    if (self.Get() != nullptr) {
        RemoveFromNavigationStack();
    }
}

void EconomyMigrationPopupController::OnClaimButtonClicked() {
    ClaimAsync().Forget();
}

Engine::Task<> EconomyMigrationPopupController::ClaimAsync() {
    // No await lies between this test and setting the flag, so two quick presses cannot both get
    // through.
    if (isClaiming) {
        co_return;
    }
    isClaiming = true;
    const Engine::Ref<EconomyMigrationPopupController> self(this);
    try {
        if (Engine::Button* button = claimButton.Get()) {
            button->SetInteractable(false);
        }
        GameServices* services = GameServices::Instance();
        Economy::EconomyManager* economy = services != nullptr ? services->EconomyManager() : nullptr;
        DataManager* data = services != nullptr ? services->DataManager() : nullptr;
        if (economy == nullptr || data == nullptr) {
            // Missing services take the same path as a failed claim: logged below, then the popup
            // closes.
            throw std::logic_error("no economy manager to claim the reward");
        }
        Engine::Task<bool> claim = economy->ClaimEconomyMigrationUpdateRewardAsync();
        const bool claimed = co_await claim;
        // Awaited for the refresh itself; the returned count is not used. It runs even when the
        // claim gave nothing.
        Engine::Task<int32_t> refresh = data->GetCoinCountAsync();
        co_await refresh;
        if (self.Get() == nullptr) {
            co_return;
        }
        if (claimed) {
            if (Engine::UiParticleEmitter* emitter = coinParticleEmitter.Get()) {
                emitter->Play();
            }
        }
        // The wait applies whether or not coins came; zero or a negative delay closes at once.
        if (closeDelayAfterClaim > 0.0f) {
            co_await GameTime::WaitSecondsAsync(closeDelayAfterClaim);
        }
        // The popup may have gone during the wait, so it is checked again.
        if (self.Get() != nullptr) {
            co_await HideAsync();
        }
        co_return;
    } catch (const std::exception& error) {
        // SCRIPT_NAME is static, so logging works even if the popup no longer exists.
        Engine::Log::Error(std::string(SCRIPT_NAME) + " --> OnClaimButtonClicked failed! --> " +
                           error.what());
    }
    // Reached only after an exception. The hide stands outside the handler because C++ does not
    // allow co_await inside a catch block.
    if (self.Get() != nullptr) {
        co_await HideAsync();
    }
}

}  // namespace Plumwick
