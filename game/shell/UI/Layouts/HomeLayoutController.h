#pragma once

#include <vector>

#include "core/Animations/AnimationTrigger.h"
#include "core/UIManager/LayoutControllerBase.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"

namespace Engine {
class Transform;
}

namespace KerboStudio::KerboLibs::InAppPurchaseSystem {
class IAPButtonHandler;
}

namespace Plumwick {

// The home screen with the Play, level-menu, settings and daily-gift buttons, the coin counter and
// the remove-ads place. It never joins the navigation stack, so it is never the active layout and
// the back key never reaches it.
class HomeLayoutController final : public KerboStudio::Core::UI::LayoutControllerBase {
public:
    HomeLayoutController() = default;
    HomeLayoutController(const HomeLayoutController&) = default;

    static void BuildTemplate(Engine::SceneObject& root);
    // Queue the glyphs the template's texts draw, so its first frame finds them made: the fixed
    // texts and digits (during the splash), then the localized texts in the selected language once
    // the tables are in and the language is applied.
    static void PrewarmGlyphs();
    static void PrewarmLocalizedGlyphs();

    void HideLayout();

protected:
    // Attaches the four button handlers and starts the animation triggers.
    Engine::Task<> OnUIEnterAsync() override;
    // Ends the four handlers.
    Engine::Task<> OnUIExitAsync() override;

private:
    void ListenToClicks(Engine::RuntimeSubscription& click, const Engine::Ref<Engine::Button>& button,
                        void (HomeLayoutController::*handler)());
    void OnPlayButtonClicked();
    void OnLevelMenuButtonClicked();
    void OnMainSettingsButtonClicked();
    void OnDailyGiftButtonClicked();
    // The level the Play button starts, shown on it.
    static Engine::Task<> ShowLevelToPlayAsync(Engine::Ref<HomeLayoutController> self);

    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::Button> _levelMenuButton;
    Engine::Ref<Engine::Button> _mainSettingsPanelOpenButton;
    Engine::Ref<Engine::Button> _dailyGiftPanelOpenButton;
    std::vector<Engine::Ref<AnimationTrigger>> _animationTriggers;
    Engine::Ref<Engine::UIText> _levelToPlayLabel;
    Engine::Ref<KerboStudio::KerboLibs::InAppPurchaseSystem::IAPButtonHandler> _removeAdsPurchaseButton;
    // The buttons' handlers, from entering the screen until leaving it.
    Engine::RuntimeSubscription _playClick;
    Engine::RuntimeSubscription _levelMenuClick;
    Engine::RuntimeSubscription _mainSettingsClick;
    Engine::RuntimeSubscription _dailyGiftClick;

    static void BuildShopCorner(Engine::Transform& canvas, HomeLayoutController& home);
};

}  // namespace Plumwick
