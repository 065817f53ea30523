#include "game/economy/RewardedAdButton.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/ads/MyAdManager.h"
#include "game/economy/EconomyManager.h"
#include "game/shell/RemoteConfig/FRCController.h"
#include "game/shell/Services/GameServices.h"

void RewardedAdButton::OnEnable() {
    if (Engine::Button* button = rewardedButton.Get()) {
        button->onClick.AddListener(this, &RewardedAdButton::RewardedButtonClicked);
    }
}

void RewardedAdButton::OnDisable() {
    if (Engine::Button* button = rewardedButton.Get()) {
        button->onClick.RemoveListener(this, &RewardedAdButton::RewardedButtonClicked);
    }
}

void RewardedAdButton::RewardedButtonClicked() {
    Plumwick::Ads::MyAdManager::ShowRewardedAd(
        [](Plumwick::Ads::RewardedAdResult result) {
            if (result == Plumwick::Ads::RewardedAdResult::Rewarded) {
                PayOutAsync().Forget();
            }
        },
        "");
}

Engine::Task<> RewardedAdButton::PayOutAsync() {
    try {
        Plumwick::Ads::MyAdManager::NotifyRewardedWatched();
        if (const Plumwick::GameServices* services = Plumwick::GameServices::Instance()) {
            if (Plumwick::Economy::EconomyManager* economy = services->EconomyManager()) {
                co_await economy->AddCoinAsync(Plumwick::Shell::FRCController::RewardedTokenAmount().Value());
            }
        }
        RewardedAdWatched.Invoke();
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("RewardedAdButton", "RewardedButtonClicked", error.what())
                .ToString());
    }
}
