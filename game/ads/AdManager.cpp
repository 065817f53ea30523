#include "game/ads/AdManager.h"

namespace Plumwick::Ads {
namespace {

struct State {
    bool initialized = false;
    AdManager::AudioMuteStateSetter audioMuteStateSetter;
};

State& GetState() {
    static State state;
    return state;
}

Engine::ServiceCallLog& MutableCallLog() {
    static Engine::ServiceCallLog log("ad-mediation");
    return log;
}

}  // namespace

void AdManager::Init(AudioMuteStateSetter audioMuteStateSetter) {
    State& state = GetState();
    state.audioMuteStateSetter = std::move(audioMuteStateSetter);
    state.initialized = true;
    MutableCallLog().Record("init", {{"muteHook", static_cast<bool>(state.audioMuteStateSetter)}});
}

bool AdManager::IsInitialized() {
    return GetState().initialized;
}

const AdManager::AudioMuteStateSetter& AdManager::MuteStateSetter() {
    return GetState().audioMuteStateSetter;
}

const Engine::ServiceCallLog& AdManager::CallLog() {
    return MutableCallLog();
}

void AdManager::ResetForTests() {
    GetState() = State{};
}

}  // namespace Plumwick::Ads
