#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The level scene has been unloaded and its unreferenced assets released.
struct LevelUnloadedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.LevelUnloadedEvent";
};

}  // namespace Plumwick::GameEvents::Gameplay
