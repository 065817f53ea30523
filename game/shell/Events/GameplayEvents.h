#pragma once

#include "core/EventBus/EventBus.h"
#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents {

// The facade screens and levels raise their gameplay and sound events through; a thin pass to the
// event bus, so handlers run at once, on the raiser's thread.
class GameplayEvents final {
public:
    GameplayEvents() = delete;

    template <KerboStudio::Core::Messaging::EventType TEvent>
    static void Raise(const TEvent& gameEvent) {
        KerboStudio::Core::Messaging::EventBus::Publish(gameEvent);
    }

    // Removal finds the same object and member function again.
    template <class TTarget, class M>
    static void Subscribe(TTarget* target, M method) {
        KerboStudio::Core::Messaging::EventBus::Subscribe(target, method);
    }
    template <class TTarget, class M>
    static void Unsubscribe(TTarget* target, M method) {
        KerboStudio::Core::Messaging::EventBus::Unsubscribe(target, method);
    }
};

}  // namespace Plumwick::GameEvents
