/*
 * Sends analytics events, holding them in one process-wide queue until Start. Two flags under the
 * mutex choose the path: an event is queued while not started or while the release is running, and
 * otherwise goes straight to Send. Start empties the queue one event at a time and then opens the
 * direct path. Send turns SDK exceptions into log lines, so one failing event does not stop those
 * behind it.
 */
#include "game/analytics/FirebaseEventManager.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/log/Log.h"
#include "game/analytics/LocalFirebaseSdk.h"

namespace Plumwick::Analytics {
namespace {

using FirebaseEvent = FirebaseEventManager::FirebaseEvent;

struct State {
    std::mutex mutex;
    std::deque<FirebaseEvent> queue;
    bool started = false;
    // While the release sends, new events join the queue behind the queued ones.
    bool releasing = false;
};

// Built on first use, which makes it usable even from another static object's constructor.
State& GetState() {
    static State state;
    return state;
}

void LogSendError(const FirebaseEvent& event, const std::string& message) {
    Engine::Log::Error("-->FirebaseEventManager --> Error occurred! : " + event.Name + " : " + message);
}

void Send(const FirebaseEvent& event) {
    if (event.Name.empty()) {
        return;
    }
    try {
        IFirebaseAnalyticsSdk& sdk = FirebaseSdk::Analytics();
        // An empty parameter list still counts as present and takes the call with parameters; just
        // an event built from a name alone takes the other.
        if (event.Parameters) {
            sdk.LogEvent(event.Name, *event.Parameters);
        } else {
            sdk.LogEvent(event.Name);
        }
    } catch (const std::exception& error) {
        LogSendError(event, error.what());
    } catch (...) {
        LogSendError(event, "unknown error");
    }
}

}  // namespace

void FirebaseEventManager::SendEvent(std::string_view eventName) {
    SendEvent(FirebaseEvent(std::string(eventName)));
}

void FirebaseEventManager::SendEvent(std::string_view eventName, std::vector<Parameter> parameters) {
    SendEvent(FirebaseEvent(std::string(eventName), std::move(parameters)));
}

void FirebaseEventManager::SendEvent(FirebaseEvent event) {
    if (event.Name.empty()) {
        return;
    }
    State& state = GetState();
    {
        const std::lock_guard lock(state.mutex);
        // Checking releasing keeps the order: with A and B queued, a C sent while A is going out
        // waits behind B.
        if (!state.started || state.releasing) {
            state.queue.push_back(std::move(event));
            return;
        }
    }
    Send(event);
}

void FirebaseEventManager::Start() {
    State& state = GetState();
    {
        const std::lock_guard lock(state.mutex);
        if (state.started) {
            return;
        }
        // Both flags change under one lock, so no event can slip past the queue in between. A
        // second Start returns at once, even if the first is still sending.
        state.started = true;
        state.releasing = true;
    }
    for (;;) {
        std::optional<FirebaseEvent> next;
        {
            const std::lock_guard lock(state.mutex);
            // The empty check and the clearing of releasing share one lock. Were they apart, an
            // event queued between them would stay behind with nobody left to send it.
            if (state.queue.empty()) {
                state.releasing = false;
                return;
            }
            // Taken out under the lock but sent without it, so an SDK call that itself sends an
            // event does not deadlock.
            next.emplace(std::move(state.queue.front()));
            state.queue.pop_front();
        }
        Send(*next);
    }
}

Engine::Task<> FirebaseEventManager::InitAsync() {
    Start();
    return Engine::Task<>::CompletedTask();
}

bool FirebaseEventManager::IsStarted() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.started;
}

// An event being sent by Start has already left the queue and is not counted.
size_t FirebaseEventManager::QueuedCount() {
    State& state = GetState();
    const std::lock_guard lock(state.mutex);
    return state.queue.size();
}

void FirebaseEventManager::SetToldToFail(bool fail) {
    LocalFirebaseAnalytics::Instance().StandIn().SetFailure(fail ? StandInFailure::Fails
                                                                 : StandInFailure::None);
}

const Engine::ServiceCallLog& FirebaseEventManager::CallLog() {
    return LocalFirebaseAnalytics::Instance().StandIn().CallLog();
}

void FirebaseEventManager::ResetForTests() {
    {
        State& state = GetState();
        const std::lock_guard lock(state.mutex);
        state.queue.clear();
        state.started = false;
        state.releasing = false;
    }
    LocalFirebaseAnalytics::Instance().StandIn().ResetForTests();
}

}  // namespace Plumwick::Analytics
