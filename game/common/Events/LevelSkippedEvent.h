#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The skip flow of a level has finished.
struct LevelSkippedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelSkippedEvent";

    LevelSkippedEvent() = default;
    explicit LevelSkippedEvent(int32_t levelNo) : LevelNo(levelNo) {}

    int32_t LevelNo = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
