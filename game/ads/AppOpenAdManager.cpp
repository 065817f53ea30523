#include "game/ads/AppOpenAdManager.h"

#include <cmath>

#include "engine/async/Task.h"

namespace Plumwick::Ads {
namespace {

bool s_isSafeExit = false;

Engine::Task<> ClearAfter(float seconds) {
    co_await Engine::Delay(static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0)));
    s_isSafeExit = false;
}

}  // namespace

void AppOpenAdManager::SetSafeExit(float autoResetDelay) {
    s_isSafeExit = true;
    if (autoResetDelay > 0.0f) {
        ClearAfter(autoResetDelay).Forget();
    }
}

bool AppOpenAdManager::IsSafeExit() {
    return s_isSafeExit;
}

void AppOpenAdManager::ResetForTests() {
    s_isSafeExit = false;
}

}  // namespace Plumwick::Ads
