#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick {

// The level-end coin reward panel as the level flow sees it after a win.
class ILevelEndCoinRewardPanel {
public:
    virtual void Init(int32_t rewardCoinAmount) = 0;
    virtual Engine::Task<> PlayRewardAsync() = 0;

protected:
    ILevelEndCoinRewardPanel() = default;
    ILevelEndCoinRewardPanel(const ILevelEndCoinRewardPanel&) = default;
    ILevelEndCoinRewardPanel& operator=(const ILevelEndCoinRewardPanel&) = default;
    ~ILevelEndCoinRewardPanel() = default;
};

}  // namespace Plumwick
