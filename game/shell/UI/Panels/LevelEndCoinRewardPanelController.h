#pragma once

#include <cstdint>

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/ILevelEndCoinRewardPanel.h"

namespace Engine {
class SceneObject;
class UIText;
class UiParticleEmitter;
}  // namespace Engine

namespace Plumwick {

class CoinPanel;

// The coins a finished level pays out: it comes up over the success screen, bursts coins, pays
// through the economy and closes after a moment, taking no touch while it plays.
class LevelEndCoinRewardPanelController final : public KerboStudio::Core::UI::PanelControllerBase,
                                                public ILevelEndCoinRewardPanel {
public:
    static constexpr float CLOSE_DELAY_SECONDS = 1.5f;

    Engine::Ref<Engine::UiParticleEmitter> coinParticleEmitter;
    // The balance, counting up as the reward lands; shown only while a reward is pending.
    Engine::Ref<CoinPanel> coinPanel;
    float closeDelay = CLOSE_DELAY_SECONDS;
    int32_t rewardCoinAmount = 0;
    bool hasReward = false;
    Engine::Ref<Engine::UIText> _amountText;

    static void BuildTemplate(Engine::SceneObject& root);

    void Init(int32_t rewardCoinAmount) override;
    // Finishes once the panel was told to close, at once when nothing is pending. Whatever the
    // payout does, input comes back and the panel closes.
    Engine::Task<> PlayRewardAsync() override;
    // Turns every touch handling of the panel on or off, inactive children included.
    void SetInteractionState(bool interactable);
    void HideReward();

    int32_t RewardCoinAmount() const { return rewardCoinAmount; }
};

}  // namespace Plumwick
