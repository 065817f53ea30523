#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/EventBus/IEvent.h"
#include "engine/scene/Subscription.h"

namespace KerboStudio::Core::Messaging {

class EventBus;

namespace detail {

// Marks "take the event type from the callable's parameter".
struct DeduceEvent {};

template <class M>
struct MemberHandlerTraits {};
template <class C, class A>
struct MemberHandlerTraits<void (C::*)(A)> {
    using Class = C;
    using Arg = A;
};
template <class C, class A>
struct MemberHandlerTraits<void (C::*)(A) const> : MemberHandlerTraits<void (C::*)(A)> {};
template <class C, class A>
struct MemberHandlerTraits<void (C::*)(A) noexcept> : MemberHandlerTraits<void (C::*)(A)> {};
template <class C, class A>
struct MemberHandlerTraits<void (C::*)(A) const noexcept> : MemberHandlerTraits<void (C::*)(A)> {};

template <class F, class = void>
struct CallableArg {};
template <class F>
struct CallableArg<F, std::void_t<decltype(&F::operator())>> {
    using Arg = typename MemberHandlerTraits<decltype(&F::operator())>::Arg;
};

template <class TEvent, class F>
struct EventArgOf {
    using type = TEvent;
};
template <class F>
requires requires {
    typename CallableArg<std::remove_cvref_t<F>>::Arg;
}
struct EventArgOf<DeduceEvent, F> {
    using type = std::remove_cvref_t<typename CallableArg<std::remove_cvref_t<F>>::Arg>;
};
template <class F>
struct EventArgOf<DeduceEvent, F> {};

// A handler parameter receives its own copy of the event, or a const view of the publisher's.
template <class A, class TEvent>
concept EventParameter =
    std::same_as<A, TEvent> || std::same_as<A, const TEvent&> || std::same_as<A, const TEvent>;

// The parameter type of a free handler function.
template <class A>
concept FreeHandlerParameter = EventType<std::remove_cvref_t<A>> && EventParameter<A, std::remove_cvref_t<A>>;

// A member function of TTarget (or of a base) that takes one event.
template <class TTarget, class M>
concept MemberHandler = std::is_member_function_pointer_v<M> &&
    std::derived_from<TTarget, typename MemberHandlerTraits<M>::Class>;

// Any other callable that takes an E.
template <class F, class E>
concept CallableHandler =
    EventType<E> && !std::is_pointer_v<std::decay_t<F>> &&
    !std::is_member_function_pointer_v<std::decay_t<F>> && std::is_invocable_v<std::decay_t<F>&, const E&>;

}  // namespace detail

// Returned when a callable subscribes; the only way to remove that callable again.
template <EventType TEvent>
class EventToken final {
public:
    EventToken() = default;
    bool IsEmpty() const { return _id == 0; }
    bool operator==(const EventToken&) const = default;

private:
    friend class EventBus;
    explicit EventToken(uint64_t id) : _id(id) {}
    uint64_t _id = 0;
};

// Process-wide publish/subscribe of value events. Handlers run at once on the publisher's thread,
// last subscribed first. A handler is identified by its object and member function, by its
// function pointer, or (for any other callable) by the token Subscribe returned.
class EventBus final {
public:
    EventBus() = delete;

    template <EventType TEvent>
    static void Publish(const TEvent& eventToFire);

    // Object and member function; subscribing the same pair again changes nothing.
    template <class TTarget, class M>
    static void Subscribe(TTarget* target, M method) requires detail::MemberHandler<TTarget, M>;
    template <class TTarget, class M>
    static void Subscribe(TTarget& target, M method) requires detail::MemberHandler<TTarget, M> {
        Subscribe(&target, method);
    }
    template <class TTarget, class M>
    static void Unsubscribe(TTarget* target, M method) requires detail::MemberHandler<TTarget, M>;
    template <class TTarget, class M>
    static void Unsubscribe(TTarget& target, M method) requires detail::MemberHandler<TTarget, M> {
        Unsubscribe(&target, method);
    }

    // Free or static function. A null pointer (`Subscribe<SomeEvent>(nullptr)`) is an empty
    // handler: it counts as a subscriber and is skipped when publishing.
    template <detail::FreeHandlerParameter A>
    static void Subscribe(void (*handler)(A));
    template <detail::FreeHandlerParameter A>
    static void Unsubscribe(void (*handler)(A));

    // Any other callable (lambdas, bound objects). Each call subscribes a new handler; keep the
    // token to unsubscribe it. The event type is taken from the parameter unless given.
    template <class TEvent = detail::DeduceEvent, class F,
              class E = typename detail::EventArgOf<TEvent, F>::type>
    [[nodiscard]] static EventToken<E> Subscribe(F&& handler) requires detail::CallableHandler<F, E>;
    template <EventType TEvent>
    static void Unsubscribe(EventToken<TEvent> token);

    // A handler that stays until the returned subscription ends. Unlike the object-and-method
    // Subscribe, each call adds one more handler.
    template <class TTarget, class M>
    [[nodiscard]] static Engine::Subscription Listen(TTarget* target,
                                                     M method) requires detail::MemberHandler<TTarget, M>;
    template <class TEvent = detail::DeduceEvent, class F,
              class E = typename detail::EventArgOf<TEvent, F>::type>
    [[nodiscard]] static Engine::Subscription Listen(F&& handler) requires detail::CallableHandler<F, E>;

private:
    using MethodBits = std::array<std::byte, 2 * sizeof(void*)>;

    template <class TEvent>
    struct Entry {
        using Invoker = void (*)(void* target, const MethodBits& method, const TEvent& value);

        Invoker invoke = nullptr;  // null: an empty handler
        void* target = nullptr;    // the object, or the owned callable
        MethodBits method{};       // member or free function pointer, bit for bit
        uint64_t token = 0;        // non-zero for callables
        std::unique_ptr<void, void (*)(void*)> owned{nullptr, [](void*) {}};
        bool removed = false;  // unsubscribed during a publish; dropped once it ends

        bool SameHandler(const Entry& other) const {
            if (token != 0 || other.token != 0) {
                return token == other.token;
            }
            return invoke == other.invoke && target == other.target && method == other.method;
        }
    };

    // One list per event type, reached without any lookup by type.
    template <class TEvent>
    struct EventHandler {
        std::vector<Entry<TEvent>> s_handlers;
        size_t liveCount = 0;
        int publishDepth = 0;
        bool hasRemoved = false;
        bool clearListed = false;

        static EventHandler& Get() { return s_eventHandler<TEvent>; }

        static void ClearStatic() { Get().Clear(); }

        void Clear() {
            if (publishDepth > 0) {
                for (auto& entry : s_handlers) {
                    entry.removed = true;
                }
                hasRemoved = true;
            } else {
                s_handlers.clear();
            }
            liveCount = 0;
        }

        void Add(Entry<TEvent>&& entry) {
            if (!clearListed) {
                ClearActions().push_back(&EventHandler::ClearStatic);
                clearListed = true;
            }
            for (const auto& existing : s_handlers) {
                if (!existing.removed && existing.SameHandler(entry)) {
                    return;
                }
            }
            s_handlers.push_back(std::move(entry));
            ++liveCount;
        }

        // Removing during a publish only marks the entry, so the walk never skips, repeats or
        // overruns an entry, and the removed handler's callable stays alive until the walk ends.
        void Remove(const Entry<TEvent>& probe) {
            for (auto it = s_handlers.begin(); it != s_handlers.end(); ++it) {
                if (it->removed || !it->SameHandler(probe)) {
                    continue;
                }
                if (publishDepth > 0) {
                    it->removed = true;
                    hasRemoved = true;
                } else {
                    s_handlers.erase(it);
                }
                --liveCount;
                return;
            }
        }

        void Compact() {
            std::erase_if(s_handlers, [](const Entry<TEvent>& entry) { return entry.removed; });
            hasRemoved = false;
        }
    };

    // Constant-initialised, so a publish pays no first-use check.
    template <class TEvent>
    static constinit inline EventHandler<TEvent> s_eventHandler{};

    // The bus outlives every subscription, so its anchors are never cleared nor freed.
    template <class TEvent>
    static constinit inline Engine::detail::SubscriptionAnchor s_anchor{
        &s_eventHandler<TEvent>, [](void* handler, uint64_t token) {
            Entry<TEvent> probe;
            probe.token = token;
            static_cast<EventHandler<TEvent>*>(handler)->Remove(probe);
        }};

    template <class TEvent>
    struct PublishScope {
        EventHandler<TEvent>& holder;
        explicit PublishScope(EventHandler<TEvent>& h) : holder(h) { ++holder.publishDepth; }
        ~PublishScope() {
            if (--holder.publishDepth == 0 && holder.hasRemoved) {
                holder.Compact();
            }
        }
        PublishScope(const PublishScope&) = delete;
        PublishScope& operator=(const PublishScope&) = delete;
    };

    template <class P>
    static MethodBits ToBits(P pointer) {
        static_assert(sizeof(P) <= sizeof(MethodBits));
        MethodBits bits{};
        std::memcpy(bits.data(), &pointer, sizeof(P));
        return bits;
    }
    template <class P>
    static P FromBits(const MethodBits& bits) {
        P pointer;
        std::memcpy(&pointer, bits.data(), sizeof(P));
        return pointer;
    }

    template <class TTarget, class M>
    static auto MemberEntry(TTarget* target, M method);
    template <class A>
    static auto FunctionEntry(void (*handler)(A));

    // Never run: a type's handlers last for the whole run, as the game expects.
    static std::vector<void (*)()>& ClearActions();
    static uint64_t NextToken();
    static void LogNoSubscribers(std::string_view fullName);
};

template <EventType TEvent>
void EventBus::Publish(const TEvent& eventToFire) {
    auto& holder = EventHandler<TEvent>::Get();
    if (holder.liveCount == 0) {
        LogNoSubscribers(TEvent::FULL_NAME);
        return;
    }
    PublishScope<TEvent> scope(holder);
    // Handlers added during this publish sit behind n and wait for the next one.
    const size_t n = holder.s_handlers.size();
    for (size_t i = n; i-- > 0;) {
        const Entry<TEvent>& entry = holder.s_handlers[i];
        if (entry.removed || entry.invoke == nullptr) {
            continue;
        }
        // Copied out first: the handler may grow the list and move its entries.
        const auto invoke = entry.invoke;
        void* const target = entry.target;
        const MethodBits method = entry.method;
        invoke(target, method, eventToFire);
    }
}

template <class TTarget, class M>
auto EventBus::MemberEntry(TTarget* target, M method) {
    using Traits = detail::MemberHandlerTraits<M>;
    using Class = typename Traits::Class;
    using A = typename Traits::Arg;
    using TEvent = std::remove_cvref_t<A>;
    static_assert(EventType<TEvent>, "the member function must take the event by value or const reference");
    static_assert(detail::EventParameter<A, TEvent>,
                  "the member function must take the event by value or const reference");
    using ClassPtr = std::conditional_t<std::is_const_v<TTarget>, const Class*, Class*>;

    Entry<TEvent> entry;
    entry.target = const_cast<void*>(static_cast<const void*>(static_cast<ClassPtr>(target)));
    entry.method = ToBits(method);
    entry.invoke = [](void* object, const MethodBits& bits, const TEvent& value) {
        const M member = FromBits<M>(bits);
        (static_cast<ClassPtr>(object)->*member)(value);
    };
    return entry;
}

template <class A>
auto EventBus::FunctionEntry(void (*handler)(A)) {
    using TEvent = std::remove_cvref_t<A>;
    using Function = void (*)(A);
    Entry<TEvent> entry;
    if (handler != nullptr) {
        entry.method = ToBits(handler);
        entry.invoke = [](void*, const MethodBits& bits, const TEvent& value) {
            FromBits<Function>(bits)(value);
        };
    }
    return entry;
}

template <class TTarget, class M>
void EventBus::Subscribe(TTarget* target, M method) requires detail::MemberHandler<TTarget, M> {
    auto entry = MemberEntry(target, method);
    using TEvent = std::remove_cvref_t<typename detail::MemberHandlerTraits<M>::Arg>;
    EventHandler<TEvent>::Get().Add(std::move(entry));
}

template <class TTarget, class M>
void EventBus::Unsubscribe(TTarget* target, M method) requires detail::MemberHandler<TTarget, M> {
    const auto entry = MemberEntry(target, method);
    using TEvent = std::remove_cvref_t<typename detail::MemberHandlerTraits<M>::Arg>;
    EventHandler<TEvent>::Get().Remove(entry);
}

template <detail::FreeHandlerParameter A>
void EventBus::Subscribe(void (*handler)(A)) {
    EventHandler<std::remove_cvref_t<A>>::Get().Add(FunctionEntry(handler));
}

template <detail::FreeHandlerParameter A>
void EventBus::Unsubscribe(void (*handler)(A)) {
    EventHandler<std::remove_cvref_t<A>>::Get().Remove(FunctionEntry(handler));
}

template <class TEvent, class F, class E>
EventToken<E> EventBus::Subscribe(F&& handler) requires detail::CallableHandler<F, E> {
    using Callable = std::decay_t<F>;
    auto* callable = new Callable(std::forward<F>(handler));
    Entry<E> entry;
    entry.owned =
        std::unique_ptr<void, void (*)(void*)>(callable, [](void* p) { delete static_cast<Callable*>(p); });
    entry.target = callable;
    entry.token = NextToken();
    entry.invoke = [](void* object, const MethodBits&, const E& value) {
        (*static_cast<Callable*>(object))(value);
    };
    const uint64_t id = entry.token;
    EventHandler<E>::Get().Add(std::move(entry));
    return EventToken<E>(id);
}

template <EventType TEvent>
void EventBus::Unsubscribe(EventToken<TEvent> token) {
    if (token.IsEmpty()) {
        return;
    }
    Entry<TEvent> probe;
    probe.token = token._id;
    EventHandler<TEvent>::Get().Remove(probe);
}

template <class TTarget, class M>
Engine::Subscription EventBus::Listen(TTarget* target, M method) requires detail::MemberHandler<TTarget, M> {
    using TEvent = std::remove_cvref_t<typename detail::MemberHandlerTraits<M>::Arg>;
    if (target == nullptr) {
        throw std::invalid_argument("target");
    }
    return Listen<TEvent>([target, method](const TEvent& value) { (target->*method)(value); });
}

template <class TEvent, class F, class E>
Engine::Subscription EventBus::Listen(F&& handler) requires detail::CallableHandler<F, E> {
    const EventToken<E> token = Subscribe<E>(std::forward<F>(handler));
    // Aliasing an empty owner: the anchor is static, so nothing is counted or freed.
    return Engine::Subscription(
        std::shared_ptr<Engine::detail::SubscriptionAnchor>(std::shared_ptr<void>(), &s_anchor<E>),
        token._id);
}

}  // namespace KerboStudio::Core::Messaging
