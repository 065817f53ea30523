#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/scene/Subscription.h"

namespace Engine {

// Returned by Event::Subscribe(callable): the only way to remove that callable again.
class EventToken final {
public:
    EventToken() = default;
    bool IsValid() const { return _id != 0; }
    bool operator==(const EventToken&) const = default;

private:
    template <typename...>
    friend class Event;
    explicit EventToken(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

namespace detail {

inline uint64_t NextEventTokenId() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The identity of an (object, member function) subscription.
struct EventMemberKey {
    const void* object = nullptr;
    const std::type_info* methodType = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};

    template <typename M>
    static EventMemberKey Make(const void* object, M method) {
        static_assert(sizeof(M) <= sizeof(EventMemberKey::method), "unexpected member pointer size");
        EventMemberKey key;
        key.object = object;
        key.methodType = &typeid(M);
        std::memcpy(key.method, &method, sizeof(M));
        return key;
    }
    bool operator==(const EventMemberKey& other) const {
        return object == other.object && methodType != nullptr && other.methodType != nullptr &&
               *methodType == *other.methodType && std::memcmp(method, other.method, sizeof(method)) == 0;
    }
};

}  // namespace detail

// The multicast callback that components expose (onClick, onSnapped). Handlers are an object with a
// member function, or a callable with the token it returned. Invoke calls them in subscription order;
// one removed during a raise is not called, one added during a raise is first called by the next
// raise, and none is called twice in a raise. Main thread only.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // Subscriptions are runtime state: a copy starts empty, and assigning keeps one's own.
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) noexcept { return *this; }
    ~Event() {
        for (Raise* raise = _raising; raise != nullptr; raise = raise->outer) {
            raise->eventDestroyed = true;
        }
        if (_anchor != nullptr) {
            _anchor->source = nullptr;
        }
    }

    // The same object and method a second time is ignored.
    template <typename T, typename C>
    requires std::derived_from<T, C>
    void Subscribe(T& object, void (C::*method)(Args...)) { AddMember(static_cast<C*>(&object), method); }
    template <typename T, typename C>
    requires std::derived_from<T, C>
    void Subscribe(T& object, void (C::*method)(Args...) const) {
        AddMember(static_cast<const C*>(&object), method);
    }
    template <typename T, typename M>
    void Subscribe(T* object, M method) {
        if (object == nullptr) {
            throw std::invalid_argument("object");
        }
        Subscribe(*object, method);
    }

    template <typename T, typename C>
    requires std::derived_from<T, C>
    void Unsubscribe(T& object, void (C::*method)(Args...)) {
        RemoveWhere([key = Key(static_cast<C*>(&object), method)](const Entry& e) { return e.key == key; });
    }
    template <typename T, typename C>
    requires std::derived_from<T, C>
    void Unsubscribe(T& object, void (C::*method)(Args...) const) {
        RemoveWhere(
            [key = Key(static_cast<const C*>(&object), method)](const Entry& e) { return e.key == key; });
    }
    template <typename T, typename M>
    void Unsubscribe(T* object, M method) {
        if (object != nullptr) {
            Unsubscribe(*object, method);
        }
    }

    EventToken Subscribe(Handler handler) {
        if (!handler) {
            throw std::invalid_argument("handler");
        }
        const uint64_t id = detail::NextEventTokenId();
        _entries.push_back(Entry{id, {}, std::move(handler), false});
        return EventToken(id);
    }
    void Unsubscribe(const EventToken& token) {
        if (token.IsValid()) {
            RemoveWhere([id = token._id](const Entry& e) { return e.id == id; });
        }
    }

    // A handler that stays until the returned subscription ends. Unlike the object-and-method
    // Subscribe, each call adds one more handler.
    template <typename T, typename M>
    requires std::is_class_v<T>
    [[nodiscard]] Subscription Listen(T& object, M method) {
        if (method == nullptr) {
            throw std::invalid_argument("method");
        }
        return Listen([&object, method](Args... args) { (object.*method)(args...); });
    }
    template <typename T, typename M>
    [[nodiscard]] Subscription Listen(T* object, M method) {
        if (object == nullptr) {
            throw std::invalid_argument("object");
        }
        return Listen(*object, method);
    }
    [[nodiscard]] Subscription Listen(Handler handler) {
        const EventToken token = Subscribe(std::move(handler));
        if (_anchor == nullptr) {
            _anchor = std::make_shared<detail::SubscriptionAnchor>(detail::SubscriptionAnchor{
                this, [](void* event, uint64_t id) {
                    static_cast<Event*>(event)->RemoveWhere([id](const Entry& e) { return e.id == id; });
                }});
        }
        return Subscription(_anchor, token._id);
    }

    void RemoveAllListeners() {
        if (_raising == nullptr) {
            _entries.clear();
            return;
        }
        for (auto& entry : _entries) {
            entry.removed = true;
        }
        _needsCompaction = true;
    }

    // A handler that throws ends the raise; the error reaches the caller.
    void Invoke(Args... args) {
        if (_entries.empty()) {
            return;
        }
        Raise raise{_raising, false};
        _raising = &raise;
        struct EndRaise {
            Event& event;
            Raise& raise;
            ~EndRaise() {
                if (!raise.eventDestroyed) {
                    event._raising = raise.outer;
                    event.CompactIfIdle();
                }
            }
        } endRaise{*this, raise};

        // Entries added by the handlers lie past this end; the deque keeps references stable.
        const size_t end = _entries.size();
        for (size_t i = 0; i < end; ++i) {
            Entry& entry = _entries[i];
            if (entry.removed) {
                continue;
            }
            entry.handler(args...);
            if (raise.eventDestroyed) {
                return;
            }
        }
    }

private:
    struct Entry {
        uint64_t id = 0;
        detail::EventMemberKey key;
        Handler handler;
        bool removed = false;
    };
    struct Raise {
        Raise* outer = nullptr;
        bool eventDestroyed = false;
    };

    template <typename C, typename M>
    static detail::EventMemberKey Key(C* object, M method) {
        return detail::EventMemberKey::Make(static_cast<const void*>(object), method);
    }

    template <typename C, typename M>
    void AddMember(C* object, M method) {
        if (method == nullptr) {
            throw std::invalid_argument("method");
        }
        const auto key = Key(object, method);
        for (const auto& entry : _entries) {
            if (!entry.removed && entry.id == 0 && entry.key == key) {
                return;
            }
        }
        _entries.push_back(
            Entry{0, key, [object, method](Args... args) { (object->*method)(args...); }, false});
    }

    template <typename Match>
    void RemoveWhere(Match match) {
        for (size_t i = 0; i < _entries.size(); ++i) {
            Entry& entry = _entries[i];
            if (!entry.removed && match(entry)) {
                if (_raising == nullptr) {
                    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                } else {
                    entry.removed = true;
                    _needsCompaction = true;
                }
                return;
            }
        }
    }

    void CompactIfIdle() {
        if (_raising != nullptr || !_needsCompaction) {
            return;
        }
        _needsCompaction = false;
        std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }

    std::deque<Entry> _entries;
    // Made by the first Listen; cleared on destruction so its subscriptions outlive it safely.
    std::shared_ptr<detail::SubscriptionAnchor> _anchor;
    Raise* _raising = nullptr;
    bool _needsCompaction = false;
};

// An event that happens and stays happened (a readiness): after the first Invoke it keeps the values,
// and a later subscriber is called at once with them and not stored. Reference arguments to non-const
// objects are kept as references; everything else is kept as a copy.
template <typename... Args>
class LatchedEvent {
    template <typename A>
    using Stored =
        std::conditional_t<std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>,
                           std::reference_wrapper<std::remove_reference_t<A>>, std::decay_t<A>>;

public:
    using Handler = typename Event<Args...>::Handler;

    LatchedEvent() = default;
    // As with Event, a copy starts empty and not raised.
    LatchedEvent(const LatchedEvent&) noexcept {}
    LatchedEvent& operator=(const LatchedEvent&) noexcept { return *this; }

    template <typename T, typename M>
    requires std::is_class_v<T>
    void Subscribe(T& object, M method) {
        if (_values) {
            if (method == nullptr) {
                throw std::invalid_argument("method");
            }
            std::apply([&](auto&... values) { (object.*method)(values...); }, *_values);
            return;
        }
        _event.Subscribe(object, method);
    }
    template <typename T, typename M>
    void Subscribe(T* object, M method) {
        if (object == nullptr) {
            throw std::invalid_argument("object");
        }
        Subscribe(*object, method);
    }
    // Once raised, the returned token is empty: nothing was stored.
    EventToken Subscribe(Handler handler) {
        if (!handler) {
            throw std::invalid_argument("handler");
        }
        if (_values) {
            std::apply([&](auto&... values) { handler(values...); }, *_values);
            return {};
        }
        return _event.Subscribe(std::move(handler));
    }

    // Once raised, the handler is called at once and the subscription returned is empty.
    template <typename T, typename M>
    requires std::is_class_v<T>
    [[nodiscard]] Subscription Listen(T& object, M method) {
        if (_values) {
            Subscribe(object, method);
            return {};
        }
        return _event.Listen(object, method);
    }
    template <typename T, typename M>
    [[nodiscard]] Subscription Listen(T* object, M method) {
        if (object == nullptr) {
            throw std::invalid_argument("object");
        }
        return Listen(*object, method);
    }
    [[nodiscard]] Subscription Listen(Handler handler) {
        if (_values) {
            (void)Subscribe(std::move(handler));
            return {};
        }
        return _event.Listen(std::move(handler));
    }

    template <typename T, typename M>
    requires std::is_class_v<T>
    void Unsubscribe(T& object, M method) { _event.Unsubscribe(object, method); }
    template <typename T, typename M>
    void Unsubscribe(T* object, M method) {
        _event.Unsubscribe(object, method);
    }
    void Unsubscribe(const EventToken& token) { _event.Unsubscribe(token); }
    void RemoveAllListeners() { _event.RemoveAllListeners(); }

    // Raised at least once: later subscribers are called at once.
    bool IsRaised() const { return _values.has_value(); }
    // Stored handlers are called on every raise, with the latest values.
    void Invoke(Args... args) {
        _values.emplace(args...);
        _event.Invoke(args...);
    }
    // Back to never raised, without handlers (for a state that is built again, as in tests).
    void Reset() {
        _values.reset();
        _event.RemoveAllListeners();
    }

private:
    Event<Args...> _event;
    std::optional<std::tuple<Stored<Args>...>> _values;
};

}  // namespace Engine
