#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Subscription.h"

namespace Plumwick::Tools {
class Toucher;
}  // namespace Plumwick::Tools

namespace Plumwick::Levels::Kit {

// The click handlers a level puts on its touchers, taken off together when the level is done with
// them; touchers already gone are passed over.
class ToucherClicks final {
public:
    ToucherClicks() = default;
    // A copy (of a level's component) starts with none: the handlers belong to the original.
    ToucherClicks(const ToucherClicks&) {}
    ToucherClicks& operator=(const ToucherClicks&) = delete;
    ~ToucherClicks() { Clear(); }

    // Every earlier click listener of the toucher is removed; `handler` becomes its only one.
    void Replace(Tools::Toucher& toucher, std::function<void()> handler);
    void Clear();

private:
    std::vector<Engine::Subscription> _subscriptions;
};

}  // namespace Plumwick::Levels::Kit
