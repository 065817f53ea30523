/*
 * Passes two game events on to the backend's progress service. OnEnable makes both subscriptions
 * and ties them to the component being enabled, so no matching removal is written here.
 */
#include "game/shell/Services/MyKerboApiEventController.h"

#include "backend/api/KerboApi.h"
#include "game/ads/MyAdManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Services/GameServices.h"
#include "game/levels/framework/LevelManager.h"

void MyKerboApiEventController::OnEnable() {
    KeepWhileEnabled(
        Plumwick::Ads::MyAdManager::OnWatchedRewardedCountChanged().Listen(&OnWatchedRewardedCountChanged));
    ListenWhileEnabled<Plumwick::GameEvents::GameplayEvents>(&MyKerboApiEventController::OnLevelCompleted);
}

void MyKerboApiEventController::OnLevelCompleted(const Plumwick::GameEvents::Gameplay::LevelCompletedEvent&) {
    Plumwick::GameServices* services = Plumwick::GameServices::Instance();
    // Level 0 is sent when there is no locator or no level manager, so the event still goes out.
    const int32_t level = services != nullptr && services->LevelManager() != nullptr
                              ? services->LevelManager()->CurrentLevelId()
                              : 0;
    // The cast drops the returned value on purpose: neither the outcome nor a failure is looked at
    // here.
    static_cast<void>(Kerbo::Api::KerboApi::ProgressService().SendLevelCompleteEventAsync(level));
}

void MyKerboApiEventController::OnWatchedRewardedCountChanged(int count) {
    static_cast<void>(Kerbo::Api::KerboApi::ProgressService().SendRewardedWatchedInfoEventAsync(count));
}
