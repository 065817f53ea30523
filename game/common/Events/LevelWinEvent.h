#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The level's own logic declared the puzzle solved; the win path leaves LevelNo 0.
struct LevelWinEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelWinEvent";

    LevelWinEvent() = default;
    explicit LevelWinEvent(int32_t levelNo) : LevelNo(levelNo) {}

    int32_t LevelNo = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
