#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick {

// The daily gift panel as the level flow sees it at a level start.
class IDailyGiftPanel {
public:
    virtual Engine::Task<> TryShowAtLevelStartAsync(int32_t currentLevelNo) = 0;

protected:
    IDailyGiftPanel() = default;
    IDailyGiftPanel(const IDailyGiftPanel&) = default;
    IDailyGiftPanel& operator=(const IDailyGiftPanel&) = default;
    ~IDailyGiftPanel() = default;
};

}  // namespace Plumwick
