#pragma once

#include <cstdint>
#include <memory>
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

namespace detail {

// The subscriptions a component made through Listen, ended by the engine after OnDisable (the
// while-enabled ones) and after OnDestroy (all).
struct ComponentSubscriptions {
    std::vector<Subscription> untilDisabled;
    std::vector<Subscription> untilDestroyed;
};

}  // namespace detail

}  // namespace Engine
