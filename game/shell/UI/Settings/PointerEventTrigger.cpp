#include "game/shell/UI/Settings/PointerEventTrigger.h"

#include <stdexcept>
#include <utility>

namespace Plumwick {

void PointerEventTrigger::AddEntry(EventType eventID, std::function<void()> callback) {
    if (!callback) {
        throw std::invalid_argument("callback");
    }
    _triggers.push_back(Entry{eventID, std::move(callback)});
}

void PointerEventTrigger::OnPointerDown(const Engine::PointerEventData& /*pointer*/) {
    // A copy: an action may add entries or close the panel that owns this area.
    const std::vector<Entry> triggers = _triggers;
    for (const Entry& entry : triggers) {
        if (entry.eventID == EventType::PointerDown) {
            entry.callback();
        }
    }
}

}  // namespace Plumwick
