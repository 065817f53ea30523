#include "game/ads/MyAdManager.h"

#include "game/ads/AdManager.h"
#include "game/shell/Managers/AudioManager.h"

namespace Plumwick::Ads {
namespace {

struct State {
    bool initialized = false;
    Engine::Event<int> onWatchedRewardedCountChanged;
};

State& GetState() {
    static State state;
    return state;
}

}  // namespace

void MyAdManager::Init() {
    GetState().initialized = true;
    AdManager::Init(&AudioManager::ChangeMusicStatusByAdManager);
}

bool MyAdManager::IsInitialized() {
    return GetState().initialized;
}

Engine::Event<int>& MyAdManager::OnWatchedRewardedCountChanged() {
    return GetState().onWatchedRewardedCountChanged;
}

void MyAdManager::ResetForTests() {
    GetState().initialized = false;
    GetState().onWatchedRewardedCountChanged.RemoveAllListeners();
}

}  // namespace Plumwick::Ads
