#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

// The shop's rewarded-coin button. Stand-in until rewarded ads land in the shop: a press only logs,
// so RewardedAdWatched is never raised by it yet.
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
};
