/*
 * Keeps a label in step with the coin balance. Enabling the panel writes the cached balance at
 * once, and later change events either write the new number directly or start a coroutine that
 * counts up or down to it. currentDisplayedCoinAmount holds what the label last showed and is the
 * start of the next count, so at most one counting coroutine may run.
 */
#include "game/economy/CoinPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/DataManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/UIManager.h"
#include "game/economy/EconomyManager.h"

namespace Plumwick {

void CoinPanel::OnEnable() {
    ListenWhileEnabled(Economy::EconomyManager::OnCoinCountChanged(), &CoinPanel::UpdateCoinAmountText);
    GameServices* services = GameServices::Instance();
    if (services != nullptr && services->DataManager() != nullptr) {
        SetCoinAmountInstant(services->DataManager()->CoinCount());
    }
    if (Engine::Button* button = panelButton.Get()) {
        ListenWhileEnabled(button->onClick, &CoinPanel::PanelButtonClicked);
    }
}

void CoinPanel::OnDisable() {
    StopCount();
}

void CoinPanel::SetCoinAmountInstant(int amount) {
    currentDisplayedCoinAmount = amount;
    if (Engine::UIText* text = coinAmountText.Get()) {
        text->SetText(std::to_string(amount));
    }
}

void CoinPanel::StopCount() {
    if (coinTextRoutine) {
        StopCoroutine(coinTextRoutine);
        coinTextRoutine = {};
    }
}

void CoinPanel::UpdateCoinAmountText(int newBalance) {
    // A duration of zero or less must take this path, because CountRoutine divides by it.
    if (!useSmoothCoinText || smoothDuration <= 0.0f) {
        SetCoinAmountInstant(newBalance);
        return;
    }
    StopCount();
    coinTextRoutine = StartCoroutine(CountRoutine(currentDisplayedCoinAmount, newBalance));
}

Engine::Routine CoinPanel::CountRoutine(int from, int target) {
    if (delayBeforeSmooth > 0.0f) {
        co_yield Engine::Wait::Realtime(delayBeforeSmooth);
    }
    float elapsed = 0.0f;
    while (true) {
        // Checked before time is added, so the exact integer target is written last, free of float
        // rounding. From 100 to 200 over 1 second, frames of 0.25 show 125, 150, 175, 200, and the
        // next frame ends the count.
        if (elapsed >= smoothDuration) {
            SetCoinAmountInstant(target);
            coinTextRoutine = {};
            co_return;
        }
        elapsed += Engine::Time::UnscaledDeltaTime();
        const float t = std::clamp(elapsed / smoothDuration, 0.0f, 1.0f);
        const float value = static_cast<float>(from) + static_cast<float>(target - from) * t;
        // The default rounding mode: halves go to the even neighbour.
        SetCoinAmountInstant(static_cast<int>(std::nearbyint(value)));
        co_yield Engine::Wait::NextFrame();
    }
}

void CoinPanel::PanelButtonClicked() {
    UIManager::OpenFullShopAsync().Forget();
}

}  // namespace Plumwick
