#pragma once

#include "game/common/Events/EventBusFacade.h"

namespace Plumwick::GameEvents {

// The facade of the device-permission records (Plumwick::GameEvents::Permission); a thin pass to
// the event bus.
class PermissionEvents final : public EventBusFacade {
public:
    PermissionEvents() = delete;
};

}  // namespace Plumwick::GameEvents
