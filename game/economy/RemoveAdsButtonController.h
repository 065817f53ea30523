#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Plumwick {

// Chooses, each time it is enabled, which of the two remove-ads buttons shows: the one that opens
// the shop (remote "no_ads_button_opens_shop_panel", built-in true) or the direct purchase.
class RemoveAdsButtonController final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> removeAdsIAPButton;
    Engine::Ref<Engine::SceneObject> removeAdsShopPanelButton;

    static bool NoAdsButtonOpensShopPanel();

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
