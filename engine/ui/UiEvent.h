#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/scene/Event.h"

namespace Engine {

// The listener list a widget exposes (a button's onClick, a toggle's onValueChanged). Listeners run
// in the order they were added; one added while the event runs is first called by the next Invoke,
// one removed while it runs is not called. The same object and method added twice is kept once, so
// a remove followed by an add (OnDisable then OnEnable) never leaves a duplicate. Main thread only.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    template <typename T, typename M>
    void AddListener(T& object, M method) {
        _event.Subscribe(object, method);
    }
    template <typename T, typename M>
    void AddListener(T* object, M method) {
        _event.Subscribe(object, method);
    }
    // A callable cannot be compared; the token is the way to remove it again.
    EventToken AddListener(Listener listener) { return _event.Subscribe(std::move(listener)); }

    // Runs at the next Invoke only. It is removed before it runs, so an Invoke from inside it (or
    // from a listener after it) cannot call it a second time.
    EventToken AddListenerOnce(Listener listener) {
        if (!listener) {
            throw std::invalid_argument("listener");
        }
        auto token = std::make_shared<EventToken>();
        *token = _event.Subscribe([this, token, listener = std::move(listener)](Args... args) {
            _event.Unsubscribe(*token);
            // The entry holding this closure stays alive until the raise ends.
            listener(args...);
        });
        return *token;
    }

    // A listener that stays until the returned subscription ends; each call adds one more.
    template <typename T, typename M>
    [[nodiscard]] Subscription Listen(T& object, M method) {
        return _event.Listen(object, method);
    }
    template <typename T, typename M>
    [[nodiscard]] Subscription Listen(T* object, M method) {
        return _event.Listen(object, method);
    }
    [[nodiscard]] Subscription Listen(Listener listener) { return _event.Listen(std::move(listener)); }

    template <typename T, typename M>
    void RemoveListener(T& object, M method) {
        _event.Unsubscribe(object, method);
    }
    template <typename T, typename M>
    void RemoveListener(T* object, M method) {
        _event.Unsubscribe(object, method);
    }
    void RemoveListener(const EventToken& token) { _event.Unsubscribe(token); }
    void RemoveAllListeners() { _event.RemoveAllListeners(); }

    void Invoke(Args... args) { _event.Invoke(args...); }

private:
    Event<Args...> _event;
};

}  // namespace Engine
