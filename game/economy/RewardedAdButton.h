#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/ads/AdTypes.h"
#include "game/common/Events/RewardedAdButtonPlace.h"

// The shop's rewarded-coin button: a press plays a rewarded advertisement, and only a reward pays
// the coins of the remote reward amount.
class RewardedAdButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> rewardedButton;
    Engine::Ref<Engine::UIText> rewardAmountText;
    // Where the button sits: the shop itself, or the offer shown when the shop is left.
    RewardedAdButtonPlace rewardedAdButtonPlace = RewardedAdButtonPlace::Shop;

    // Raised after a rewarded advertisement of such a button has paid out.
    static inline Engine::Event<> RewardedAdWatched;

    // The coins a watched advertisement pays: the remote reward amount, read anew at every use.
    static int RewardAmount();
    // "+" and the reward amount in plain digits.
    void SetRewardAmountText();
    // The ad layer's answer to a press from `place`: only a reward pays.
    static void OnRewardedAdCompleted(Plumwick::Ads::RewardedAdResult result, RewardedAdButtonPlace place);

    // The "watchedPlace" analytics gives a payout: inside a level or not, and the button's place.
    static std::string WatchedPlace(bool insideLevel, RewardedAdButtonPlace place);

protected:
    void OnEnable() override;

private:
    void RewardedButtonClicked();
    // Runs detached from the click; the button may be gone by then, so it takes the place by value.
    static Engine::Task<> PayOutAsync(RewardedAdButtonPlace place);
};
