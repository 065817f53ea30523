#pragma once

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Kerbo::Purchase::Core {
class IAPCatalogItemInfo;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {

// The purchase library's shop screen. It announces the ad-free state when it is created only when
// the saved flag says ads are removed: an announcement is taken as the removal of ads.
class ShopUIController final : public Engine::Component {
public:
    using Group = std::vector<std::shared_ptr<Kerbo::Purchase::Core::IAPCatalogItemInfo>>;

    Group iapCatalogItemInfoGroup1;
    Group iapCatalogItemInfoGroup2;
    Group iapCatalogItemInfoGroup3;
    Group iapCatalogItemInfoGroup4;
    Group iapCatalogItemInfoGroupStarter;
    Group iapCatalogItemInfoGroupQuill;
    Group iapCatalogItemInfoGroupSupreme;
    Group iapCatalogItemInfoGroupFpo1;
    Engine::Ref<Engine::SceneObject> fpo1Pack;

    static Engine::Task<bool> IsAdsRemovedAsync();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Engine::Task<> AnnounceIfAdsRemovedAsync();
};

}  // namespace KerboStudio::KerboLibs::InAppPurchaseSystem
