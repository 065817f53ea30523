/*
 * Defines an event without data: its type alone tells handlers on the bus that microphone access
 * was granted.
 */
#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Permission {

// The player granted the microphone.
struct MicPermissionAcceptedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Permission.MicPermissionAcceptedEvent";
};

}  // namespace Plumwick::GameEvents::Permission
