#include "game/shell/UI/Panels/LevelEndCoinRewardPanelController.h"

#include <exception>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/economy/EconomyManager.h"
#include "game/shell/Services/GameServices.h"
#include "game/shell/StartUp/GameTime.h"
#include "game/shell/UI/ShellUi.h"

namespace Plumwick {

void LevelEndCoinRewardPanelController::BuildTemplate(Engine::SceneObject& root) {
    LevelEndCoinRewardPanelController* panel = nullptr;
    const ShellUi::ModalFrame frame = ShellUi::BuildModalFrame(
        root, Engine::DottedName<LevelEndCoinRewardPanelController>(), panel, {700.0f, 420.0f});
    Engine::RectTransform& coin =
        ShellUi::Anchored("CoinIcon", frame.card->GetTransform(), {0.5f, 1.0f}, {0.0f, -60.0f}, {150.0f, 150.0f});
    ShellUi::AddImage(coin, ShellUi::Colors::COIN, false).SetSprite(ShellUi::CircleSprite());
    Engine::RectTransform& amount = ShellUi::Anchored("AmountText", frame.card->GetTransform(), {0.5f, 0.0f},
                                                      {0.0f, 60.0f}, {600.0f, 140.0f});
    panel->_amountText = &ShellUi::AddLabel(amount, "", ShellUi::Sizes::TITLE, ShellUi::Colors::TEXT_DARK);
}

void LevelEndCoinRewardPanelController::Init(int32_t rewardCoinAmount) {
    _rewardCoinAmount = rewardCoinAmount;
    if (Engine::UIText* text = _amountText.Get()) {
        text->SetText("+" + std::to_string(rewardCoinAmount));
    }
}

Engine::Task<> LevelEndCoinRewardPanelController::PlayRewardAsync() {
    Engine::Ref<LevelEndCoinRewardPanelController> self(this);
    try {
        Show();
        GameServices* services = GameServices::Instance();
        Economy::EconomyManager* economy = services != nullptr ? services->EconomyManager() : nullptr;
        if (economy != nullptr && self.Get() != nullptr && _rewardCoinAmount > 0) {
            co_await economy->AddCoinAsync(_rewardCoinAmount);
        }
        co_await GameTime::WaitSecondsAsync(CLOSE_DELAY_SECONDS);
        if (self.Get() != nullptr) {
            ClosePanel();
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("LevelEndCoinRewardPanelController", "PlayRewardAsync", error.what())
                .ToString());
    }
}

}  // namespace Plumwick
