#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// Coins were spent on a price.
struct CoinSpendEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.CoinSpendEvent";

    int32_t SpendAmount = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
