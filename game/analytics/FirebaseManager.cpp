/*
 * Brings analytics up in sequence: dependency check, crash reporting, release of the queued
 * events, remote configuration, then the initialized flag and its event. The SDK's callback does
 * the first steps and passes its result through a task completion source to the waiting coroutine.
 * Failures are logged and not thrown, so a caller learns the outcome from IsInitialized.
 */
#include "game/analytics/FirebaseManager.h"

#include <atomic>
#include <exception>

#include "engine/log/Log.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"
#include "game/analytics/LocalFirebaseSdk.h"

namespace Plumwick::Analytics {
namespace {

struct State {
    std::atomic<bool> initialized{false};
    Engine::LatchedEvent<> onInitialized;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

Engine::Task<> FirebaseManager::InitAsync() {
    State& state = GetState();
    // The flag is set at the very end, so a call after a failed attempt tries again.
    if (state.initialized) {
        co_return;
    }
    std::exception_ptr failure;
    try {
        // True once the SDK's thread has switched crash reporting on and released the event queue.
        Engine::TaskCompletionSource<bool> checked;
        FirebaseSdk::Analytics().CheckAndFixDependenciesAsync([checked](DependencyStatus status) {
            try {
                if (status != DependencyStatus::Available) {
                    Engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                                       DependencyStatusName(status));
                    checked.TrySetResult(false);
                    return;
                }
                FirebaseSdk::Analytics().SetReportUncaughtExceptionsAsFatal(true);
                // Comes before remote configuration, so queued events go out even if that step
                // fails.
                FirebaseEventManager::Start();
                checked.TrySetResult(true);
            } catch (...) {
                // The outer catch cannot see an exception thrown inside the callback; this carries
                // it to the co_await, which would otherwise wait forever.
                checked.TrySetException(std::current_exception());
            }
        });
        if (co_await checked.GetTask()) {
            // Remote configuration's tasks live on the main thread, where this resumes.
            co_await FirebaseRemoteConfigManager::InitAsync();
            Engine::Log::Info("Firebase is initialized!");
            // Set before the event, so listeners already see IsInitialized return true.
            state.initialized = true;
            state.onInitialized.Invoke();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        Engine::Log::Error("FirebaseManager --> InitAsync() --> " + Engine::Log::FullText(failure));
    }
}

bool FirebaseManager::IsInitialized() {
    return GetState().initialized;
}

Engine::LatchedEvent<>& FirebaseManager::OnInitialized() {
    return GetState().onInitialized;
}

// The event queue is untouched here; FirebaseEventManager has its own reset.
void FirebaseManager::ResetForTests() {
    GetState().initialized = false;
    GetState().onInitialized.Reset();
    LocalFirebaseAnalytics::Instance().StandIn().ResetForTests();
}

}  // namespace Plumwick::Analytics
