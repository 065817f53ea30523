#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

// The shop's rewarded-coin button: a press plays a rewarded advertisement, and only a reward pays
// the coins of the remote reward amount.
class RewardedAdButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> rewardedButton;
    Engine::Ref<Engine::UIText> rewardAmountText;

    // Raised after a rewarded advertisement of such a button has paid out.
    static inline Engine::Event<> RewardedAdWatched;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardedButtonClicked();
    // Runs detached from the click; the button may be gone by then.
    static Engine::Task<> PayOutAsync();
};
