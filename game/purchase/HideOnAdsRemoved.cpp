/*
 * Combines a one-time check of the saved flag with a lasting listener for the event. Both paths
 * only deactivate the object; nothing here shows it again.
 */
#include "game/purchase/HideOnAdsRemoved.h"

#include <exception>

#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/AdsRemovedEvent.h"
#include "game/common/Events/IAPEvents.h"
#include "game/purchase/IapController.h"

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

using Plumwick::GameEvents::IAPEvents;

void HideOnAdsRemoved::Start() {
    StartAsync().Forget();
}

Engine::Task<> HideOnAdsRemoved::StartAsync() {
    const Engine::Ref<HideOnAdsRemoved> self(this);
    try {
        // Listening starts before the await, so a removal that happens while the flag is being
        // read is not missed.
        Listen<IAPEvents>(&HideOnAdsRemoved::OnAdsRemoved);
        const bool removed = co_await Kerbo::Purchase::Controller::IapController::GetAreAdsRemovedAsync();
        // The object may be destroyed during the await, so self is tested before any member is
        // used.
        if (removed && self.Get() != nullptr) {
            GetSceneObject().SetActive(false);
        }
    } catch (const std::exception& error) {
        // Start forgets the task, so a failure has to be reported here; the object then stays
        // visible.
        Engine::Log::Error(
            KerboStudio::Core::Utilities::LogInfo("HideOnAdsRemoved", "Start", error.what()).ToString());
    }
}

void HideOnAdsRemoved::OnAdsRemoved(const Plumwick::GameEvents::IAP::AdsRemovedEvent&) {
    GetSceneObject().SetActive(false);
}

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
