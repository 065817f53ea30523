/*
 * Carries a button press through to paid coins. The press raises the click sound and asks for an
 * advertisement, whose result comes back to a static handler, and a reward starts the detached
 * payout. The payout adds the coins first, then raises RewardedAdWatched, and last sends the
 * analytics event and the gameplay event. From the result onwards the code works without the
 * button object and uses only the place copied at the press.
 */
#include "game/economy/RewardedAdButton.h"

#include <exception>
#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "game/ads/MyAdManager.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/RewardedAdWatchedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Levels/ILevelProgress.h"
#include "game/common/Levels/InsideLevelFlag.h"
#include "game/common/Levels/LevelId.h"
#include "game/common/RemoteConfig/FRCController.h"
#include "game/common/Services/GameServices.h"
#include "game/economy/EconomyManager.h"

namespace {

using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;

// Gives 0 when there are no services or no level progress, so the payout's events can still be
// sent.
int32_t CurrentLevelNumber() {
    const Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    Plumwick::Levels::ILevelProgress* levels = services != nullptr ? services->LevelProgress() : nullptr;
    return levels != nullptr ? levels->CurrentLevelId() : 0;
}

}  // namespace

// Every place other than Shop counts as the return offer: inside a level it gives
// "gameplay_shop_return", outside "home_return".
std::string RewardedAdButton::WatchedPlace(bool insideLevel, RewardedAdButtonPlace place) {
    const bool shop = place == RewardedAdButtonPlace::Shop;
    if (insideLevel) {
        return shop ? "gameplay_shop" : "gameplay_shop_return";
    }
    return shop ? "home_shop" : "home_return";
}

int RewardedAdButton::RewardAmount() {
    return Plumwick::Shell::FRCController::RewardedTokenAmount().Value();
}

void RewardedAdButton::SetRewardAmountText() {
    if (Engine::UIText* text = rewardAmountText.Get()) {
        text->SetText("+" + std::to_string(RewardAmount()));
    }
}

void RewardedAdButton::OnEnable() {
    if (Engine::Button* button = rewardedButton.Get()) {
        ListenWhileEnabled(button->onClick, &RewardedAdButton::RewardedButtonClicked);
    }
    // Written at each enabling, so the label picks up a changed remote amount; 25 shows as "+25".
    SetRewardAmountText();
}

void RewardedAdButton::RewardedButtonClicked() {
    GameplayEvents::Raise(SoundEventContainer::UIButtonClickedEvent{});
    Plumwick::Ads::MyAdManager::ShowRewardedAd(
        [place = rewardedAdButtonPlace](Plumwick::Ads::RewardedAdResult result) {
            OnRewardedAdCompleted(result, place);
        },
        "");
}

void RewardedAdButton::OnRewardedAdCompleted(Plumwick::Ads::RewardedAdResult result,
                                             RewardedAdButtonPlace place) {
    if (result == Plumwick::Ads::RewardedAdResult::Rewarded) {
        PayOutAsync(place).Forget();
    }
}

Engine::Task<> RewardedAdButton::PayOutAsync(RewardedAdButtonPlace place) {
    // Nobody awaits this task, so exceptions are caught and logged here. A throw skips the steps
    // that remain: if adding the coins fails, RewardedAdWatched is not raised and neither event
    // goes out.
    try {
        Plumwick::Ads::MyAdManager::NotifyRewardedWatched();
        if (const Plumwick::GameServices* services = Plumwick::GameServices::Instance()) {
            if (Plumwick::Economy::EconomyManager* economy = services->EconomyManager()) {
                // Awaited before the event below, since a listener such as the leave-the-shop
                // panel closes on it and should do so only after the coins were added.
                co_await economy->AddCoinAsync(RewardAmount());
            }
        }
        RewardedAdWatched.Invoke();
        // Read after the wait for the coins and used for both the analytics and the gameplay
        // event, so the two agree on the level.
        const int32_t levelNo = CurrentLevelNumber();
        Plumwick::Analytics::FirebaseEventManager::SendEvent(
            "c_ad_rewarded",
            {{"level", Plumwick::Levels::LevelId::ToD4(levelNo)},
             {"watchedPlace", WatchedPlace(Plumwick::Levels::InsideLevelFlag::IsInsideLevel(), place)}});
        GameplayEvents::Raise(Plumwick::GameEvents::Gameplay::RewardedAdWatchedEvent(levelNo, false, place));
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("RewardedAdButton", "RewardedButtonClicked", error.what())
                .ToString());
    }
}
