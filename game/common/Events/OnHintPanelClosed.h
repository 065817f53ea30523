#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The hint panel is closing.
struct OnHintPanelClosed final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.OnHintPanelClosed";
};

}  // namespace Plumwick::GameEvents::Gameplay
