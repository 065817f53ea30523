#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace Plumwick::GameEvents::IAP {
struct AdsRemovedEvent;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

// Hides its object once ads are removed: at start when the saved flag says so, and at once when
// the ads-removed event arrives.
class HideOnAdsRemoved final : public Engine::Component {
protected:
    void Start() override;

private:
    Engine::Task<> StartAsync();
    void OnAdsRemoved(const Plumwick::GameEvents::IAP::AdsRemovedEvent& event);
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
