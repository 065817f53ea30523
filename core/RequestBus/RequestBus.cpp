/*
 * Holds the part of the bus that does not depend on the request's C++ type: one registry, behind a
 * mutex, of handlers and of functions that empty the typed caches. The header's templates register
 * here first and fill their cache afterwards. Requests then call through that cache and come here
 * only to log a handler's exception or to raise an error. Removal empties the registry under the
 * lock and clears the caches after it.
 */
#include "core/RequestBus/RequestBus.h"

#include <mutex>
#include <unordered_map>
#include <vector>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"

namespace KerboStudio::Core::Messaging {

using Utilities::LogInfo;

namespace {
constexpr const char* SCRIPT_NAME = "RequestBus";
}

// Both maps may be read and changed from any thread; the caches beside them may not.
struct RequestBus::Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<const IHandlerWrapper>> handlers;
    // Points at the Clear of the HandlerCache for the registered request/answer pair, since the
    // answer type is no longer known here.
    std::unordered_map<std::type_index, void (*)()> handlerClearance;
};

RequestBus::Registry& RequestBus::GetRegistry() {
    // Built on first use, so a registration made during static initialisation still finds a live
    // registry.
    static Registry registry;
    return registry;
}

void RequestBus::AddHandlerStrict(std::type_index key, std::string_view fullName,
                                  std::shared_ptr<const IHandlerWrapper> wrapper) {
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        // An existing entry is left untouched, so a refused registration does not disturb the
        // handler already answering.
        if (registry.handlers.try_emplace(key, std::move(wrapper)).second) {
            return;
        }
    }
    ThrowInvalidOperation("AddHandlerStrict",
                          "A handler is already registered for request type " + std::string(fullName) +
                              ". Multiple registrations are prohibited. Unregister first if you "
                              "intend to replace.");
}

void RequestBus::SetClearance(std::type_index key, void (*clear)()) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    registry.handlerClearance.insert_or_assign(key, clear);
}

bool RequestBus::HasHandler(std::type_index key) {
    Registry& registry = GetRegistry();
    std::lock_guard lock(registry.mutex);
    return registry.handlers.contains(key);
}

bool RequestBus::UnregisterType(std::type_index key) {
    void (*clear)() = nullptr;
    // Declared outside the locked block so that it outlives the lock: the mutex is not recursive,
    // and a captured object's destructor may call the bus again.
    std::shared_ptr<const IHandlerWrapper> removed;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        if (const auto it = registry.handlerClearance.find(key); it != registry.handlerClearance.end()) {
            clear = it->second;
            registry.handlerClearance.erase(it);
        }
        if (const auto it = registry.handlers.find(key); it != registry.handlers.end()) {
            removed = std::move(it->second);
            registry.handlers.erase(it);
        }
    }
    // Outside the lock: dropping a handler runs the destructors of whatever it captured.
    if (clear != nullptr) {
        clear();
    }
    return removed != nullptr;
}

void RequestBus::Reset() {
    std::vector<void (*)()> clears;
    std::unordered_map<std::type_index, std::shared_ptr<const IHandlerWrapper>> removed;
    {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        for (const auto& [key, clear] : registry.handlerClearance) {
            clears.push_back(clear);
        }
        registry.handlerClearance.clear();
        // The swap empties the registry in one step; the old handlers die when the function
        // returns, after their caches are cleared.
        removed.swap(registry.handlers);
    }
    for (const auto clear : clears) {
        clear();
    }
}

void RequestBus::OnSubsystemRegistration() {
    Reset();
}

void RequestBus::ThrowMissingHandler(std::string_view method) {
    throw std::invalid_argument(
        LogInfo(SCRIPT_NAME, std::string(method), "Value cannot be null. (Parameter 'handler')").ToString());
}

void RequestBus::ThrowInvalidOperation(std::string_view method, std::string reason) {
    throw std::logic_error(LogInfo(SCRIPT_NAME, std::string(method), std::move(reason)).ToString());
}

void RequestBus::ThrowNotAnswerable(std::string_view method, std::type_index key, std::string_view fullName,
                                    std::string_view mismatch) {
    const std::string name(fullName);
    // Tells an unknown type from a known one asked the wrong way: a type registered with
    // RegisterAsync but asked through Request has an empty Sync cache and gets the mismatch text.
    if (!HasHandler(key)) {
        ThrowInvalidOperation(method, "No handler registered for request type " + name + ".");
    }
    ThrowInvalidOperation(method, "Handler registered for " + name + std::string(mismatch));
}

// Call it only inside a catch block, where std::current_exception has an error to give; the
// callers rethrow afterwards.
void RequestBus::LogHandlerError(std::string_view method) {
    Engine::Log::Error(
        LogInfo(SCRIPT_NAME, std::string(method), Engine::Log::FullText(std::current_exception()))
            .ToString());
}

}  // namespace KerboStudio::Core::Messaging
