#pragma once

#include <utility>

#include "core/EventBus/EventBus.h"
#include "core/EventBus/IEvent.h"

namespace Plumwick::GameEvents {

// What the game's event facades share: each call goes straight to the core event bus, which runs
// every handler at once on the raiser's thread, last subscribed first.
class EventBusFacade {
public:
    EventBusFacade() = delete;

    template <KerboStudio::Core::Messaging::EventType TEvent>
    static void Raise(const TEvent& gameEvent) {
        KerboStudio::Core::Messaging::EventBus::Publish(gameEvent);
    }

    // Object and member function; removal finds the same pair again.
    template <class TTarget, class M>
    static void Subscribe(TTarget* target, M method) {
        KerboStudio::Core::Messaging::EventBus::Subscribe(target, method);
    }
    template <class TTarget, class M>
    static void Unsubscribe(TTarget* target, M method) {
        KerboStudio::Core::Messaging::EventBus::Unsubscribe(target, method);
    }

    // Any other callable; the token is the only way to remove it.
    template <class TEvent = KerboStudio::Core::Messaging::detail::DeduceEvent, class F>
    [[nodiscard]] static auto Subscribe(F&& handler) {
        return KerboStudio::Core::Messaging::EventBus::Subscribe<TEvent>(std::forward<F>(handler));
    }
    template <KerboStudio::Core::Messaging::EventType TEvent>
    static void Unsubscribe(KerboStudio::Core::Messaging::EventToken<TEvent> token) {
        KerboStudio::Core::Messaging::EventBus::Unsubscribe(token);
    }

    // A handler that stays until the returned subscription ends (see Engine::Component::Listen).
    template <class TTarget, class M>
    [[nodiscard]] static Engine::Subscription Listen(TTarget* target, M method) {
        return KerboStudio::Core::Messaging::EventBus::Listen(target, method);
    }
    template <class TEvent = KerboStudio::Core::Messaging::detail::DeduceEvent, class F>
    [[nodiscard]] static Engine::Subscription Listen(F&& handler) {
        return KerboStudio::Core::Messaging::EventBus::Listen<TEvent>(std::forward<F>(handler));
    }
};

}  // namespace Plumwick::GameEvents
