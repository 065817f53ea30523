#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

namespace detail {

// Shared by a source of handlers and the subscriptions made on it. The source clears `source` when
// it goes away, so a subscription that outlives it ends as a no-op instead of reaching freed memory.
struct SubscriptionAnchor {
    void* source = nullptr;
    void (*remove)(void* source, uint64_t id) = nullptr;
};

}  // namespace detail

// One handler on an event or bus, removed when this is destroyed, reset or assigned over. Move-only.
// Once the source itself is gone, ending does nothing. Main thread only, as its source.
class Subscription final {
public:
    Subscription() = default;
    // For sources: `id` is what the anchor's remove takes back.
    Subscription(std::shared_ptr<detail::SubscriptionAnchor> anchor, uint64_t id) noexcept
        : _anchor(std::move(anchor)), _id(id) {}
    Subscription(Subscription&& other) noexcept : _anchor(std::move(other._anchor)), _id(other._id) {
        other._id = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            _anchor = std::move(other._anchor);
            _id = other._id;
            other._id = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the handler now; a handler removed while its event is raised is not called.
    void Reset() noexcept {
        const std::shared_ptr<detail::SubscriptionAnchor> anchor = std::move(_anchor);
        const uint64_t id = _id;
        _id = 0;
        if (anchor != nullptr && anchor->source != nullptr) {
            anchor->remove(anchor->source, id);
        }
    }

    // Holds a handler whose source still exists.
    bool IsActive() const { return _anchor != nullptr && _anchor->source != nullptr; }

private:
    std::shared_ptr<detail::SubscriptionAnchor> _anchor;
    uint64_t _id = 0;
};

// A Subscription member of a component the engine may clone (a placed template, a copied cell): the
// copy starts without the original's handler and an assigned copy keeps its own, as an Event's copy
// does. Assigning a subscription ends the one held before.
class RuntimeSubscription final {
public:
    RuntimeSubscription() = default;
    RuntimeSubscription(const RuntimeSubscription&) noexcept {}
    RuntimeSubscription& operator=(const RuntimeSubscription&) noexcept { return *this; }
    RuntimeSubscription(RuntimeSubscription&&) noexcept = default;
    RuntimeSubscription& operator=(RuntimeSubscription&&) noexcept = default;
    RuntimeSubscription& operator=(Subscription subscription) noexcept {
        _subscription = std::move(subscription);
        return *this;
    }

    void Reset() noexcept { _subscription.Reset(); }
    bool IsActive() const { return _subscription.IsActive(); }

private:
    Subscription _subscription;
};

namespace detail {

// The subscriptions a component made through Listen, ended by the engine after OnDisable (the
// while-enabled ones) and after OnDestroy (all).
struct ComponentSubscriptions {
    std::vector<Subscription> untilDisabled;
    std::vector<Subscription> untilDestroyed;
};

}  // namespace detail

}  // namespace Engine
