#include "game/ads/MyAdManager.h"

#include "game/ads/AdManager.h"
#include "game/shell/Managers/AudioManager.h"

namespace Plumwick::Ads {
namespace {

struct State {
    bool initialized = false;
    int levelsCompletedSinceOpen = 0;
    bool shouldShowBanner = true;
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

void MyAdManager::NotifyLevelCompletedSuccess() {
    ++GetState().levelsCompletedSinceOpen;
}

int MyAdManager::LevelsCompletedSinceOpen() {
    return GetState().levelsCompletedSinceOpen;
}

Engine::Task<bool> MyAdManager::ShowInterstitialAsync() {
    co_return false;
}

void MyAdManager::DestroyBanner() {
    GetState().shouldShowBanner = false;
}

bool MyAdManager::ShouldShowBanner() {
    return GetState().shouldShowBanner;
}

void MyAdManager::ResetForTests() {
    GetState().shouldShowBanner = true;
    GetState().initialized = false;
    GetState().levelsCompletedSinceOpen = 0;
    GetState().onWatchedRewardedCountChanged.RemoveAllListeners();
}

}  // namespace Plumwick::Ads
