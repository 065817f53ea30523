#pragma once

#include <cstdint>

#include "core/UIManager/LayoutControllerBase.h"

namespace Plumwick {

// The success screen as the level flow sees it: set up for the finished level, then navigated to.
class ILevelSuccesLayout : public KerboStudio::Core::UI::LayoutControllerBase {
public:
    virtual void Init(bool isLevelSkipped, bool isLevelEndRewarded, int32_t rewardCoinAmount) = 0;

protected:
    ILevelSuccesLayout() = default;
    ILevelSuccesLayout(const ILevelSuccesLayout&) = default;
};

}  // namespace Plumwick
