#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The coin balance changed. CurrentCount is the balance after the change; what PreviousCount holds
// depends on the economy operation that raised it.
struct CoinCountChangedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.CoinCountChangedEvent";

    int32_t PreviousCount = 0;
    int32_t CurrentCount = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
