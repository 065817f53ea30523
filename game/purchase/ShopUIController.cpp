/*
 * Raises the ads-removed event when the screen awakes with the saved flag set, and on each
 * enabling updates the catalogue items and hides the fpo1 pack. Awake doesn't wait for the check,
 * so the event may come after the first OnEnable.
 */
#include "game/purchase/ShopUIController.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/IAPEvents.h"
#include "game/purchase/IAPCatalogItemManipulator.h"
#include "game/purchase/IapController.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

Engine::Task<bool> ShopUIController::IsAdsRemovedAsync() {
    return Kerbo::Purchase::Controller::IapController::GetAreAdsRemovedAsync();
}

void ShopUIController::Awake() {
    AnnounceIfAdsRemovedAsync().Forget();
}

Engine::Task<> ShopUIController::AnnounceIfAdsRemovedAsync() {
    // The caller forgets this task, so a failed lookup has to be caught and logged here; no event
    // is raised then.
    try {
        if (co_await IsAdsRemovedAsync()) {
            Plumwick::GameEvents::IAPEvents::Raise(Plumwick::GameEvents::IAP::AdsRemovedEvent{});
        }
    } catch (const std::exception& error) {
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("ShopUIController", "Awake", error.what()).ToString());
    }
}

void ShopUIController::OnEnable() {
    IAPCatalogItemManipulator::Update();
    if (Engine::SceneObject* pack = fpo1Pack.Get()) {
        pack->SetActive(false);
    }
}

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
