#include "game/analytics/FirebaseEventManager.h"

#include <deque>
#include <mutex>

#include "engine/log/Log.h"

namespace Plumwick::Analytics {
namespace {

struct Event {
    std::string name;
    std::vector<FirebaseEventManager::Parameter> parameters;
};

struct State {
    std::mutex mutex;
    std::deque<Event> queue;
    bool started = false;
    bool toldToFail = false;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("analytics");
    return log;
}

void Send(const Event& event, bool fail) {
    if (fail) {
        Engine::Log::Error("[FirebaseEventManager] Could not send the event " + event.name +
                           ": the analytics service was told to fail");
        return;
    }
    nlohmann::json parameters = nlohmann::json::array();
    for (const auto& [name, value] : event.parameters) {
        parameters.push_back({{"name", name}, {"value", value}});
    }
    MutableCallLog().Record("event", {{"name", event.name}, {"parameters", parameters}});
}

}  // namespace

void FirebaseEventManager::SendEvent(std::string_view eventName, std::vector<Parameter> parameters) {
    if (eventName.empty()) {
        return;
    }
    State& state = GetState();
    Event event{std::string(eventName), std::move(parameters)};
    bool fail = false;
    {
        std::lock_guard lock(state.mutex);
        if (!state.started) {
            state.queue.push_back(std::move(event));
            return;
        }
        fail = state.toldToFail;
    }
    Send(event, fail);
}

void FirebaseEventManager::Start() {
    State& state = GetState();
    std::deque<Event> queued;
    bool fail = false;
    {
        std::lock_guard lock(state.mutex);
        if (state.started) {
            return;
        }
        state.started = true;
        queued.swap(state.queue);
        fail = state.toldToFail;
    }
    for (const auto& event : queued) {
        Send(event, fail);
    }
}

bool FirebaseEventManager::IsStarted() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.started;
}

size_t FirebaseEventManager::QueuedCount() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    return state.queue.size();
}

void FirebaseEventManager::SetToldToFail(bool fail) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.toldToFail = fail;
}

const Engine::ServiceCallLog& FirebaseEventManager::CallLog() {
    return MutableCallLog();
}

void FirebaseEventManager::ResetForTests() {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.queue.clear();
    state.started = false;
    state.toldToFail = false;
}

}  // namespace Plumwick::Analytics
