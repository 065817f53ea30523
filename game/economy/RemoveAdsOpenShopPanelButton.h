#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Button;
}

namespace Plumwick {

// The remove-ads button that opens the full shop at once.
class RemoveAdsOpenShopPanelButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> removeAdsOpenShopPanelButton;

    void RemoveAdsOpenShopPanelButtonClicked();

protected:
    void OnEnable() override;
};

}  // namespace Plumwick
