#include "game/ads/AppOpenAdManager.h"

#include <cmath>
#include <string>

#include "engine/async/Task.h"
#include "engine/log/Log.h"

namespace Plumwick::Ads {
namespace {

bool s_isSafeExit = false;
bool s_isWatchingAds = false;
// Bumped by every change of the flag, so an older auto-reset finds itself stopped.
unsigned s_safeExitGeneration = 0;

Engine::Task<> ClearAfter(float seconds, unsigned generation) {
    co_await Engine::Delay(static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0)));
    if (generation != s_safeExitGeneration) {
        co_return;
    }
    AppOpenAdManager::SetIsSafeExit(false);
    Engine::Log::Info("SafeExitAutoResetRoutine was called.");
}

}  // namespace

bool AppOpenAdManager::IsWatchingAds() {
    return s_isWatchingAds;
}

void AppOpenAdManager::SetWatchingAdsStatus(bool status) {
    s_isWatchingAds = status;
}

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    SetIsSafeExit(true);
    if (autoResetDelay > 0.0f) {
        ClearAfter(autoResetDelay, s_safeExitGeneration).Forget();
    }
}

bool AppOpenAdManager::IsSafeExit() {
    return s_isSafeExit;
}

void AppOpenAdManager::SetIsSafeExit(bool value) {
    ++s_safeExitGeneration;
    s_isSafeExit = value;
    Engine::Log::Info(std::string("IsSafeExit: ") + (value ? "True" : "False"));
}

void AppOpenAdManager::ResetForTests() {
    ++s_safeExitGeneration;
    s_isSafeExit = false;
    s_isWatchingAds = false;
}

}  // namespace Plumwick::Ads
