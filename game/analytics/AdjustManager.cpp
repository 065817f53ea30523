#include "game/analytics/AdjustManager.h"

#include "engine/log/Log.h"

namespace Plumwick::Analytics {
namespace {

struct State {
    bool initialized = false;
    bool firstSessionDelayEnded = false;
    AdjustManager::SendEventFunction sendEvent;
    AdjustManager::FetchFunction fetchRemoteConfig;
    AdjustManager::UserPropertyFunction isUserPropertySet;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("attribution");
    return log;
}

}  // namespace

void AdjustManager::Init(std::string_view appToken, SendEventFunction sendEvent, FetchFunction fetchRemoteConfig,
                         UserPropertyFunction isUserPropertySet) {
    if (appToken.empty() || !sendEvent || !fetchRemoteConfig || !isUserPropertySet) {
        Engine::Log::Error("AdjustManager must be initialized with all parameters!");
        return;
    }
    State& state = GetState();
    state.sendEvent = std::move(sendEvent);
    state.fetchRemoteConfig = std::move(fetchRemoteConfig);
    state.isUserPropertySet = std::move(isUserPropertySet);
    state.initialized = true;
    MutableCallLog().Record("start", {{"environment", "production"}});
}

bool AdjustManager::IsInitialized() {
    return GetState().initialized;
}

void AdjustManager::EndFirstSessionDelay() {
    State& state = GetState();
    if (state.firstSessionDelayEnded) {
        return;
    }
    state.firstSessionDelayEnded = true;
    MutableCallLog().Record("endFirstSessionDelay");
}

bool AdjustManager::IsFirstSessionDelayEnded() {
    return GetState().firstSessionDelayEnded;
}

const Engine::ServiceCallLog& AdjustManager::CallLog() {
    return MutableCallLog();
}

void AdjustManager::ResetForTests() {
    GetState() = State{};
}

}  // namespace Plumwick::Analytics
