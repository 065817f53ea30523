#pragma once

#include <cstdint>

// Where a rewarded-advertisement button sits.
enum class RewardedAdButtonPlace : int32_t { Shop = 0, ShopReturn = 1 };
