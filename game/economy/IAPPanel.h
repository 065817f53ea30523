#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "game/common/UI/PanelBase.h"

class AnimationTrigger;

namespace Engine {
class Button;
class SceneObject;
}  // namespace Engine

namespace Plumwick {
class IAPCell;
}

// The older coin shop, a plain animated panel inside a scene: the mini and full layouts of the
// shop, a flash-pack cell placed in the scene instead of a loaded one, and no milestone cell.
// Closing it opens the older rewarded-ad coin panel.
class IAPPanel final : public PanelBase {
public:
    static constexpr const char* SCRIPT_NAME = "IAPPanel";

    // Designer-set, in the scene.
    std::vector<Engine::Ref<Plumwick::IAPCell>> iapCells;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> miniShopCloseButton;
    Engine::Ref<Engine::Button> moreOffersButton;
    Engine::Ref<Plumwick::IAPCell> pack2_100TokensCell;
    Engine::Ref<Plumwick::IAPCell> pack2_100TokensCell2;
    Engine::Ref<Plumwick::IAPCell> flashPackFpoCell;
    Engine::Ref<Plumwick::IAPCell> pack_2500TokensCell_1;
    Engine::Ref<Plumwick::IAPCell> pack_2500TokensCell_2;
    Engine::Ref<AnimationTrigger> animationTrigger;
    Engine::Ref<AnimationTrigger> instantShopAnimationTrigger;
    Engine::Ref<AnimationTrigger> fullBG_animationTrigger;
    Engine::Ref<Engine::SceneObject> fullShopRoot;

    IAPPanel() = default;
    IAPPanel(const IAPPanel&) = default;

    using PanelBase::Initialize;
    void Initialize() override;
    void Initialize(bool animActive) override;

    void ShowFullShop(bool instantShop);
    void HideFullShop();
    void Refresh();
    void CloseButtonClicked();

    bool IsOnFullShop() const { return _onFullShop; }

protected:
    void OnEnable() override;

private:
    void FullShopOpener();
    void OnLanguageChanged(const std::string& languageCode);
    Engine::Task<> HideFullShopAsync();
    Engine::Task<> RefreshFlashPackVisibility();

    bool _onFullShop = false;
};
