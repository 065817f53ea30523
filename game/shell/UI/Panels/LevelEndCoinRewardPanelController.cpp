/*
 * Pays out a level's coin reward on a small modal card. Init must come first: it stores the amount
 * and prepares the label and the balance counter. PlayRewardAsync then shows the card, blocks
 * touches, has the economy add the coins, waits and closes. A payout and a caught failure reach
 * the same closing steps, which also clear the pending reward. After each wait the coroutine
 * checks that the panel still exists before it uses a member again.
 */
#include "game/shell/UI/Panels/LevelEndCoinRewardPanelController.h"

#include <exception>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/Utilities/GameTime.h"
#include "game/economy/CoinBurst.h"
#include "game/economy/CoinPanel.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick {

namespace {

void LogFailure(const std::string& message) {
    Engine::Log::Error(
        KerboStudio::Core::Utilities::LogInfo("LevelEndCoinRewardPanelController", "PlayRewardAsync", message)
            .ToString());
}

}  // namespace

void LevelEndCoinRewardPanelController::BuildTemplate(Engine::SceneObject& root) {
    LevelEndCoinRewardPanelController* panel = nullptr;
    const ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<LevelEndCoinRewardPanelController>(), panel, {700.0f, 520.0f});
    Engine::Transform& card = frame.card->GetTransform();
    Engine::RectTransform& coin =
        ShellUi::Anchored("CoinIcon", card, {0.5f, 1.0f}, {0.0f, -60.0f}, {150.0f, 150.0f});
    ShellUi::AddImage(coin, ShellUi::Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    panel->coinParticleEmitter = &BuildCoinBurst(coin.GetTransform(), {150.0f, 150.0f});
    Engine::RectTransform& amount =
        ShellUi::Anchored("AmountText", card, {0.5f, 0.5f}, {0.0f, -10.0f}, {600.0f, 140.0f});
    panel->_amountText = &ShellUi::AddLabel(amount, "", ShellUi::Sizes::TITLE, ShellUi::Colors::TEXT_DARK);

    // The balance under the reward, counting up as it lands.
    Engine::RectTransform& counter =
        ShellUi::Anchored("CoinCounter", card, {0.5f, 0.0f}, {0.0f, 70.0f}, {420.0f, 90.0f});
    ShellUi::AddImage(counter, ShellUi::Colors::COIN, false).SetSprite(ShellUi::RoundedSprite());
    Engine::UIText& balance = ShellUi::AddLabel(ShellUi::Stretched("Amount", counter.GetTransform()), "0",
                                                ShellUi::Sizes::BODY + 4.0f);
    CoinPanel& coinPanel = counter.GetSceneObject().AddComponent<CoinPanel>();
    coinPanel.coinAmountText = &balance;
    coinPanel.useSmoothCoinText = true;
    panel->coinPanel = &coinPanel;
    // Hidden until Init receives a positive amount, so the placeholder balance of 0 does not
    // appear before that.
    counter.GetSceneObject().SetActive(false);
}

// Sets the state for the next PlayRewardAsync. Init(25) shows the counter and the text "+25"; zero
// or a negative amount hides the counter, empties the text and makes PlayRewardAsync return
// without showing the panel.
void LevelEndCoinRewardPanelController::Init(int32_t amount) {
    rewardCoinAmount = amount;
    hasReward = amount > 0;
    if (CoinPanel* counter = coinPanel.Get()) {
        counter->GetSceneObject().SetActive(hasReward);
    }
    if (Engine::UIText* text = _amountText.Get()) {
        text->SetText(hasReward ? "+" + std::to_string(amount) : "");
    }
}

Engine::Task<> LevelEndCoinRewardPanelController::PlayRewardAsync() {
    if (!hasReward || rewardCoinAmount < 1) {
        co_return;
    }
    const Engine::Ref<LevelEndCoinRewardPanelController> self(this);
    try {
        Show(false);
        co_await Engine::NextFrame();
        if (self.Get() == nullptr) {
            co_return;
        }
        SetInteractionState(false);
        if (Engine::UiParticleEmitter* emitter = coinParticleEmitter.Get()) {
            emitter->Play();
        }
        GameServices* services = GameServices::Instance();
        Economy::EconomyManager* economy = services != nullptr ? services->EconomyManager() : nullptr;
        if (economy == nullptr) {
            // Thrown instead of returning, so a missing manager takes the same route as a failed
            // payout: logged, then touches restored and the panel closed.
            throw std::logic_error("no economy manager to pay the reward");
        }
        co_await economy->AddCoinAsync(rewardCoinAmount);
        if (self.Get() == nullptr) {
            co_return;
        }
        // Counted from the end of the payout, so a slow AddCoinAsync lengthens the whole showing
        // and does not eat into this pause.
        co_await GameTime::WaitSecondsAsync(closeDelay);
    } catch (const std::exception& error) {
        // A failed payout still gives the touches back and closes, so the success screen stays usable.
        LogFailure(error.what());
    }
    if (self.Get() == nullptr) {
        co_return;
    }
    // Nothing else in this class undoes the block made above, so this has to run after a failure
    // too.
    SetInteractionState(true);
    HideReward();
    // With the pending reward cleared, a second PlayRewardAsync without a new Init returns at once
    // and pays nothing.
    hasReward = false;
    rewardCoinAmount = 0;
}

// Writes one value to all the switches below and remembers no earlier state: passing true also
// enables a canvas group's raycast blocking or a raycaster that was off before the reward.
void LevelEndCoinRewardPanelController::SetInteractionState(bool interactable) {
    if (Engine::Image* foreground = ForegroundDisabler()) {
        foreground->SetEnabled(interactable);
    }
    const Engine::SceneObject& root = GetSceneObject();
    for (Engine::CanvasGroup* group : root.GetComponentsInChildren<Engine::CanvasGroup>(true)) {
        group->SetBlocksRaycasts(interactable);
    }
    for (Engine::GraphicRaycaster* raycaster : root.GetComponentsInChildren<Engine::GraphicRaycaster>(true)) {
        raycaster->SetEnabled(interactable);
    }
    if (Engine::Image* disabler = Disabler.Get()) {
        disabler->SetRaycastTarget(interactable);
    }
}

// Leaves hasReward and the amount as they are; PlayRewardAsync clears them afterwards.
void LevelEndCoinRewardPanelController::HideReward() {
    if (Engine::UiParticleEmitter* emitter = coinParticleEmitter.Get()) {
        emitter->Stop();
    }
    if (CoinPanel* counter = coinPanel.Get()) {
        counter->GetSceneObject().SetActive(false);
    }
    ClosePanel();
}

}  // namespace Plumwick
