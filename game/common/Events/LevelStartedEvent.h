#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// A level has been started; its number in the current level order.
struct LevelStartedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelStartedEvent";

    LevelStartedEvent() = default;
    explicit LevelStartedEvent(int32_t levelNo) : LevelNo(levelNo) {}

    int32_t LevelNo = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
