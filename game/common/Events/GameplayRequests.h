/*
 * Forwards typed requests to the core request bus and keeps no state, so handlers registered here
 * and on the bus directly share one registry. A handler is registered under its request type, a
 * sender then names that type, and Unregister or Reset takes handlers away again. Each operation
 * comes in two forms, one for requests without an answer and one that also names the response
 * type.
 */
#pragma once

#include <utility>

#include "core/RequestBus/IRequest.h"
#include "core/RequestBus/RequestBus.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Plumwick::GameRequests {

// The facade the game sends its requests through; every call goes straight to the core request
// bus (one handler per request type, called at once on the sender's thread).
class GameplayRequests final {
public:
    using RequestBus = KerboStudio::Core::Messaging::RequestBus;
    using VoidResponse = RequestBus::VoidResponse;

    GameplayRequests() = delete;

    // A handler that answers nothing.
    template <KerboStudio::Core::Messaging::RequestType TRequest>
    static void Register(RequestBus::Handler<TRequest, void> handler) {
        // The handler arrives by value and is moved on, so this layer adds no second copy of it.
        RequestBus::Register<TRequest>(std::move(handler));
    }
    template <KerboStudio::Core::Messaging::RequestType TRequest, class TResponse>
    static void Register(RequestBus::Handler<TRequest, TResponse> handler) {
        RequestBus::Register<TRequest, TResponse>(std::move(handler));
    }
    template <KerboStudio::Core::Messaging::RequestType TRequest>
    static void RegisterAsync(RequestBus::AsyncHandler<TRequest, void> handler) {
        RequestBus::RegisterAsync<TRequest>(std::move(handler));
    }
    template <KerboStudio::Core::Messaging::RequestType TRequest, class TResponse>
    static void RegisterAsync(RequestBus::AsyncHandler<TRequest, TResponse> handler) {
        RequestBus::RegisterAsync<TRequest, TResponse>(std::move(handler));
    }

    // True when a handler was removed.
    template <KerboStudio::Core::Messaging::RequestType TRequest>
    static bool Unregister() {
        // The request type alone identifies the handler; its response type is not needed to remove
        // it.
        return RequestBus::Unregister<TRequest>();
    }

    template <KerboStudio::Core::Messaging::RequestType TRequest>
    static void Request(const TRequest& request) {
        RequestBus::Request<TRequest>(request);
    }
    // TResponse appears in the return type alone and cannot be deduced, so callers spell out both
    // types, as in Request<Q, R>(q). With Request<Q>(q) this overload drops out and the one above
    // is chosen.
    template <KerboStudio::Core::Messaging::RequestType TRequest, class TResponse>
    static TResponse Request(const TRequest& request) {
        return RequestBus::Request<TRequest, TResponse>(request);
    }

    // Passes on the bus's own task. The request travels by reference and is not copied here, so
    // keep it alive until the task ends unless the bus is known to copy it.
    template <KerboStudio::Core::Messaging::RequestType TRequest>
    static Engine::Task<void> RequestAsync(const TRequest& request, Engine::CancellationToken ct = {}) {
        return RequestBus::RequestAsync<TRequest>(request, std::move(ct));
    }
    template <KerboStudio::Core::Messaging::RequestType TRequest, class TResponse>
    static Engine::Task<TResponse> RequestAsync(const TRequest& request, Engine::CancellationToken ct = {}) {
        return RequestBus::RequestAsync<TRequest, TResponse>(request, std::move(ct));
    }

    // Every handler of every request type.
    static void Reset() { RequestBus::Reset(); }
};

}  // namespace Plumwick::GameRequests
