#pragma once

#include "engine/scene/Event.h"

namespace Plumwick::GameEvents {

// The flash pack's offer may have changed; listeners check again. FlashPackOfferService raises it
// (its OnStateChanged is this event); the shop below the offers listens here.
inline Engine::Event<>& FlashPackStateChanged() {
    static Engine::Event<> s_event;
    return s_event;
}

}  // namespace Plumwick::GameEvents
