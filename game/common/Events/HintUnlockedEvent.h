#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// A hint of the current level has been unlocked and stored; its 1-based number.
struct HintUnlockedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.HintUnlockedEvent";

    HintUnlockedEvent() = default;
    explicit HintUnlockedEvent(int32_t hintNo) : HintNo(hintNo) {}

    int32_t HintNo = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
