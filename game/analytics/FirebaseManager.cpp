#include "game/analytics/FirebaseManager.h"

#include "engine/content/ServiceCallLog.h"
#include "game/analytics/FirebaseEventManager.h"
#include "game/analytics/FirebaseRemoteConfigManager.h"

namespace Plumwick::Analytics {
namespace {

struct State {
    bool initialized = false;
    Engine::Event<> onInitialized;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& CallLog() {
    static Engine::ServiceCallLog log("crash-reporting");
    return log;
}

}  // namespace

Engine::Task<> FirebaseManager::InitAsync() {
    // The stand-in's dependencies are always there; crash reports only note that they are on.
    CallLog().Record("start");
    FirebaseEventManager::Start();
    co_await FirebaseRemoteConfigManager::FetchDataAsync();
    GetState().initialized = true;
    GetState().onInitialized.Invoke();
}

bool FirebaseManager::IsInitialized() {
    return GetState().initialized;
}

Engine::Event<>& FirebaseManager::OnInitialized() {
    return GetState().onInitialized;
}

void FirebaseManager::ResetForTests() {
    GetState().initialized = false;
    GetState().onInitialized.RemoveAllListeners();
}

}  // namespace Plumwick::Analytics
