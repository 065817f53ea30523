#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::IAP {

// Advertisements have been removed for this player.
struct AdsRemovedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.IAP.AdsRemovedEvent";
};

}  // namespace Plumwick::GameEvents::IAP
