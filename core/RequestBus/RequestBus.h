#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "core/RequestBus/IRequest.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace KerboStudio::Core::Messaging {

// Asks a question of whoever answers it: at most one handler per request type, called at once on
// the asking thread. Requests that answer nothing answer VoidResponse.
//
// Errors: a missing handler function is std::invalid_argument; a second registration and a request
// nobody can answer are std::logic_error; a cancelled token is Engine::OperationCanceledException.
class RequestBus final {
public:
    struct VoidResponse {};

    template <class TRequest, class TResponse>
    using Handler = std::function<TResponse(TRequest)>;
    template <class TRequest, class TResponse>
    using AsyncHandler = std::function<Engine::Task<TResponse>(TRequest, Engine::CancellationToken)>;

    RequestBus() = delete;

    template <RequestType TRequest, class TResponse>
    static void Register(Handler<TRequest, TResponse> handler);
    template <RequestType TRequest>
    static void Register(Handler<TRequest, void> handler);
    template <RequestType TRequest, class TResponse>
    static void RegisterAsync(AsyncHandler<TRequest, TResponse> handler);
    template <RequestType TRequest>
    static void RegisterAsync(AsyncHandler<TRequest, void> handler);

    // True when a handler was removed.
    template <RequestType TRequest>
    static bool Unregister() {
        return UnregisterType(typeid(TRequest));
    }

    template <RequestType TRequest, class TResponse>
    static TResponse Request(const TRequest& request);
    template <RequestType TRequest>
    static void Request(const TRequest& request) {
        Request<TRequest, VoidResponse>(request);
    }

    // An asynchronous handler is preferred; a synchronous one answers with a completed task.
    template <RequestType TRequest, class TResponse>
    static Engine::Task<TResponse> RequestAsync(const TRequest& request, Engine::CancellationToken ct = {});
    template <RequestType TRequest>
    static Engine::Task<void> RequestAsync(const TRequest& request, Engine::CancellationToken ct = {}) {
        return RequestAsync<TRequest, VoidResponse>(request, std::move(ct));
    }

    // Unregisters every type.
    static void Reset();
    // The engine's subsystem-registration hook: the bus starts empty before any other code runs.
    static void OnSubsystemRegistration();

private:
    struct IHandlerWrapper {
        virtual ~IHandlerWrapper() = default;
    };

    template <class TRequest, class TResponse>
    class SyncHandlerWrapper final : public IHandlerWrapper {
    public:
        explicit SyncHandlerWrapper(Handler<TRequest, TResponse> handler) : _handler(std::move(handler)) {}
        TResponse Invoke(const TRequest& request) const { return _handler(request); }

    private:
        const Handler<TRequest, TResponse> _handler;
    };

    template <class TRequest, class TResponse>
    class AsyncHandlerWrapper final : public IHandlerWrapper {
    public:
        explicit AsyncHandlerWrapper(AsyncHandler<TRequest, TResponse> handler)
            : _handler(std::move(handler)) {}
        Engine::Task<TResponse> Invoke(const TRequest& request, const Engine::CancellationToken& ct) const;

    private:
        const AsyncHandler<TRequest, TResponse> _handler;
    };

    // The fast path of one request/answer pair. A request copies the pointer it calls through, so a
    // handler that unregisters its own type while it runs stays alive until it returns.
    template <class TRequest, class TResponse>
    struct HandlerCache {
        static inline std::shared_ptr<const SyncHandlerWrapper<TRequest, TResponse>> Sync;
        static inline std::shared_ptr<const AsyncHandlerWrapper<TRequest, TResponse>> Async;
        static void Clear() {
            Sync.reset();
            Async.reset();
        }
    };

    struct Registry;
    static Registry& GetRegistry();

    // The one-handler-per-type register; fails when the type already has a handler of any kind.
    static void AddHandlerStrict(std::type_index key, std::string_view fullName,
                                 std::shared_ptr<const IHandlerWrapper> wrapper);
    static void SetClearance(std::type_index key, void (*clear)());
    static bool HasHandler(std::type_index key);
    static bool UnregisterType(std::type_index key);

    [[noreturn]] static void ThrowMissingHandler(std::string_view method);
    [[noreturn]] static void ThrowInvalidOperation(std::string_view method, std::string reason);
    // No handler for the type, or one of the other kind or answer type (the mismatch text says which).
    [[noreturn]] static void ThrowNotAnswerable(std::string_view method, std::type_index key,
                                                std::string_view fullName, std::string_view mismatch);
    // Writes the current error's full text as an error line of the given method.
    static void LogHandlerError(std::string_view method);

    template <class TRequest>
    static Engine::Task<VoidResponse> AwaitWithoutAnswer(
        std::shared_ptr<const AsyncHandler<TRequest, void>> handler, TRequest request,
        Engine::CancellationToken ct);
};

template <class TRequest, class TResponse>
Engine::Task<TResponse> RequestBus::AsyncHandlerWrapper<TRequest, TResponse>::Invoke(
    const TRequest& request, const Engine::CancellationToken& ct) const {
    ct.ThrowIfCancellationRequested();
    try {
        Engine::Task<TResponse> task = _handler(request, ct);
        if (!task.IsValid()) {
            ThrowInvalidOperation("Invoke", "Async handler returned null Task.");
        }
        return task;
    } catch (...) {
        LogHandlerError("Invoke");
        throw;
    }
}

template <RequestType TRequest, class TResponse>
void RequestBus::Register(Handler<TRequest, TResponse> handler) {
    if (!handler) {
        ThrowMissingHandler("Register");
    }
    auto wrapper = std::make_shared<const SyncHandlerWrapper<TRequest, TResponse>>(std::move(handler));
    AddHandlerStrict(typeid(TRequest), TRequest::FULL_NAME, wrapper);
    HandlerCache<TRequest, TResponse>::Sync = std::move(wrapper);
    SetClearance(typeid(TRequest), &HandlerCache<TRequest, TResponse>::Clear);
}

template <RequestType TRequest>
void RequestBus::Register(Handler<TRequest, void> handler) {
    if (!handler) {
        ThrowMissingHandler("Register");
    }
    Register<TRequest, VoidResponse>([action = std::move(handler)](TRequest request) {
        action(std::move(request));
        return VoidResponse{};
    });
}

template <RequestType TRequest, class TResponse>
void RequestBus::RegisterAsync(AsyncHandler<TRequest, TResponse> handler) {
    if (!handler) {
        ThrowMissingHandler("RegisterAsync");
    }
    auto wrapper = std::make_shared<const AsyncHandlerWrapper<TRequest, TResponse>>(std::move(handler));
    AddHandlerStrict(typeid(TRequest), TRequest::FULL_NAME, wrapper);
    HandlerCache<TRequest, TResponse>::Async = std::move(wrapper);
    SetClearance(typeid(TRequest), &HandlerCache<TRequest, TResponse>::Clear);
}

template <RequestType TRequest>
void RequestBus::RegisterAsync(AsyncHandler<TRequest, void> handler) {
    if (!handler) {
        ThrowMissingHandler("RegisterAsync");
    }
    auto shared = std::make_shared<const AsyncHandler<TRequest, void>>(std::move(handler));
    RegisterAsync<TRequest, VoidResponse>([shared](TRequest request, Engine::CancellationToken ct) {
        return AwaitWithoutAnswer<TRequest>(shared, std::move(request), std::move(ct));
    });
}

// Everything the handler does, a missing task included, ends up in the returned task.
template <class TRequest>
Engine::Task<RequestBus::VoidResponse> RequestBus::AwaitWithoutAnswer(
    std::shared_ptr<const AsyncHandler<TRequest, void>> handler, TRequest request,
    Engine::CancellationToken ct) {
    const Engine::Task<void> task = (*handler)(std::move(request), ct);
    if (!task.IsValid()) {
        throw std::logic_error("Async handler returned null Task.");
    }
    co_await task;
    co_return VoidResponse{};
}

template <RequestType TRequest, class TResponse>
TResponse RequestBus::Request(const TRequest& request) {
    if (const auto wrapper = HandlerCache<TRequest, TResponse>::Sync) {
        try {
            return wrapper->Invoke(request);
        } catch (...) {
            LogHandlerError("Request");
            throw;
        }
    }
    ThrowNotAnswerable("Request", typeid(TRequest), TRequest::FULL_NAME,
                       " is not sync (or response type mismatch).");
}

template <RequestType TRequest, class TResponse>
Engine::Task<TResponse> RequestBus::RequestAsync(const TRequest& request, Engine::CancellationToken ct) {
    if (const auto wrapper = HandlerCache<TRequest, TResponse>::Async) {
        return wrapper->Invoke(request, ct);
    }
    if (const auto wrapper = HandlerCache<TRequest, TResponse>::Sync) {
        ct.ThrowIfCancellationRequested();
        try {
            return Engine::Task<TResponse>::FromResult(wrapper->Invoke(request));
        } catch (...) {
            LogHandlerError("RequestAsync");
            throw;
        }
    }
    ThrowNotAnswerable("RequestAsync", typeid(TRequest), TRequest::FULL_NAME,
                       " has incompatible response type.");
}

}  // namespace KerboStudio::Core::Messaging
