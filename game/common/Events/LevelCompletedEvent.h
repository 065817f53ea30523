#pragma once

#include <cstdint>
#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// Raised as the last step of a level's success, after the success screen has opened.
struct LevelCompletedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelCompletedEvent";

    LevelCompletedEvent() = default;
    explicit LevelCompletedEvent(int32_t levelNo) : LevelNo(levelNo) {}

    int32_t LevelNo = 0;
};

}  // namespace Plumwick::GameEvents::Gameplay
