#pragma once

#include <cstdint>

namespace Plumwick::GameEvents::Gameplay {

// How a coin reward animates; declared beside the coin records, carried by none of them.
enum class CoinAnimationStyle : int32_t { Default = 0, Soft = 1, Burst = 2 };

}  // namespace Plumwick::GameEvents::Gameplay
