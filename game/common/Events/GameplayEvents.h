#pragma once

#include "game/common/Events/EventBusFacade.h"

namespace Plumwick::GameEvents {

// The facade screens and levels raise their gameplay and sound events through; a thin pass to the
// event bus, so handlers run at once, on the raiser's thread.
class GameplayEvents final : public EventBusFacade {
public:
    GameplayEvents() = delete;
};

}  // namespace Plumwick::GameEvents
