#pragma once

#include "game/common/Events/EventBusFacade.h"

namespace Plumwick::GameEvents {

// The facade of the purchase records (Plumwick::GameEvents::IAP); a thin pass to the event bus.
class IAPEvents final : public EventBusFacade {
public:
    IAPEvents() = delete;
};

}  // namespace Plumwick::GameEvents
