#include "game/economy/RewardedAdButton.h"

#include "engine/log/Log.h"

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
    Engine::Log::Info(
        "[RewardedAdButton] pressed; rewarded advertisements are a stand-in, no coins are paid");
}
