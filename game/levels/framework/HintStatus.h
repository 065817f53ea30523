#pragma once

#include <cstdint>

// The state of one row of the hint panel.
enum class HintStatus : int32_t {
    Locked = 0,
    Purchasable = 1,
    Unlocked = 2,
    Free = 3,
};
