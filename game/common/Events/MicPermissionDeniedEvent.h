#pragma once

#include <string_view>

#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents::Permission {

// The microphone reader would show its permission popup: the permission is missing.
struct MicPermissionDeniedEvent final : KerboStudio::Core::Messaging::IEvent {
    static constexpr std::string_view FULL_NAME = "Plumwick.GameEvents.Permission.MicPermissionDeniedEvent";
};

}  // namespace Plumwick::GameEvents::Permission
