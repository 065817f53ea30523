#pragma once

#include <cstdint>

#include "core/UIManager/PanelControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
class UIText;
}  // namespace Engine

namespace Plumwick {

// The coins a finished level pays out: it covers the screen (taking every touch), adds the coins
// through the economy and closes after a moment.
class LevelEndCoinRewardPanelController final : public KerboStudio::Core::UI::PanelControllerBase {
public:
    static constexpr float CLOSE_DELAY_SECONDS = 1.5f;

    Engine::Ref<Engine::UIText> _amountText;

    static void BuildTemplate(Engine::SceneObject& root);

    void Init(int32_t rewardCoinAmount);
    Engine::Task<> PlayRewardAsync();

    int32_t RewardCoinAmount() const { return _rewardCoinAmount; }

private:
    int32_t _rewardCoinAmount = 0;
};

}  // namespace Plumwick
