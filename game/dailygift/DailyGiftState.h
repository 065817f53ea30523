#pragma once

#include <cstdint>

namespace Plumwick {

// The gift as it stands now: the day to claim next (0 to 6), whether it can be claimed, and the
// seconds until it can (0 when ready).
struct DailyGiftState final {
    int32_t CurrentRewardIndex = 0;
    bool IsReady = false;
    int64_t RemainingSeconds = 0;

    bool operator==(const DailyGiftState&) const = default;
};

}  // namespace Plumwick
