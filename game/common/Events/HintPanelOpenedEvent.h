#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Gameplay {

// The hint panel has opened.
struct HintPanelOpenedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Gameplay.HintPanelOpenedEvent";
};

}  // namespace Plumwick::GameEvents::Gameplay
