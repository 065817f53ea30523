#pragma once

#include <cstdint>

namespace Plumwick::GameEvents::Gameplay {

// Which coin counter flying coins aim at.
enum class CoinVisualTargetPreference : int32_t { Auto = 0, GameplayCurrency = 1, ShopCurrency = 2 };

}  // namespace Plumwick::GameEvents::Gameplay
