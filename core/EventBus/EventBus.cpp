/*
 * Holds the parts of the event bus that don't depend on the event type, so one clear list and one
 * token counter serve all types.
 */
#include "core/EventBus/EventBus.h"

#include <string>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"

namespace KerboStudio::Core::Messaging {

std::vector<void (*)()>& EventBus::ClearActions() {
    static std::vector<void (*)()> s_clearActions;
    return s_clearActions;
}

// Increments first, so the first token is 1 and 0 stays free for "no token".
uint64_t EventBus::NextToken() {
    static uint64_t s_lastToken = 0;
    return ++s_lastToken;
}

void EventBus::LogNoSubscribers(std::string_view fullName) {
    static const Engine::Color ORANGE{1.0f, 0.5f, 0.0f, 1.0f};
    const Utilities::LogInfo line("EventBus", "Publish", "No subscribers for event " + std::string(fullName),
                                  ORANGE);
    Engine::Log::Info(line.ToString());
}

}  // namespace KerboStudio::Core::Messaging
