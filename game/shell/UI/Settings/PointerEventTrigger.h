#pragma once

#include <functional>
#include <vector>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Plumwick {

// An area (with a raycast-target graphic) that runs its entries' actions the moment a pointer
// goes down on it, without waiting for the release.
class PointerEventTrigger final : public Engine::Component, public Engine::IPointerDownHandler {
public:
    enum class EventType { PointerDown };

    struct Entry final {
        EventType eventID = EventType::PointerDown;
        std::function<void()> callback;
    };

    void AddEntry(EventType eventID, std::function<void()> callback);
    const std::vector<Entry>& Triggers() const { return _triggers; }

    void OnPointerDown(const Engine::PointerEventData& pointer) override;

private:
    std::vector<Entry> _triggers;
};

}  // namespace Plumwick
