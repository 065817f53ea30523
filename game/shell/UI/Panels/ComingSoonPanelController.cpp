/*
 * Builds the panel's card in code and connects its two buttons. BuildTemplate creates the views
 * and stores the button references; OnEnable later subscribes through them, so the template has to
 * be built first. The level-menu button loads another screen and leaves this one open, while the
 * home button starts the navigation and closes it. A level unload closes it as well.
 */
#include "game/shell/UI/Panels/ComingSoonPanelController.h"

#include <exception>

#include "core/UI/ScalableButton.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/log/TypeName.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/ScreenRequests.h"

namespace Plumwick {
namespace {

using Engine::RectTransform;
using GameEvents::GameplayEvents;

constexpr const char* TABLE = "GeneralStringTable";
constexpr glm::vec2 CARD_SIZE{900.0f, 980.0f};

}  // namespace

void ComingSoonPanelController::BuildTemplate(Engine::SceneObject& root) {
    ComingSoonPanelController* panel = nullptr;
    // BuildModalFrame receives panel by reference and must set it: the pointer starts as null and
    // is dereferenced at the end without a check.
    ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame(root, Engine::DottedName<ComingSoonPanelController>(), panel, CARD_SIZE);
    RectTransform& card = *frame.card;
    ShellUi::CardHeader header = ShellUi::AddCardHeader(card, TABLE, "Screens_ComingSoonTitle");
    // The panel is left only by its two buttons.
    header.closeButton->GetSceneObject().SetActive(false);

    RectTransform& badge =
        ShellUi::Anchored("Badge", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -220.0f}, {200.0f, 200.0f});
    Engine::Image& badgeImage = ShellUi::AddImage(badge, ShellUi::Colors::COIN, false);
    badgeImage.SetSprite(ShellUi::CircleSprite());
    ShellUi::AddLabel(ShellUi::Stretched("Glyph", badge.GetTransform()), "\xE2\x98\x85", 120.0f);

    // The width leaves one margin on each side of the card, so the text lines up with the outer
    // edges of the buttons below.
    RectTransform& body = ShellUi::Anchored("Body", card.GetTransform(), {0.5f, 1.0f}, {0.0f, -450.0f},
                                            {CARD_SIZE.x - 2.0f * ShellUi::Sizes::MARGIN, 220.0f});
    ShellUi::AddLocalizedLabel(body, TABLE, "Screens_ComingSoonBody", ShellUi::Sizes::BODY,
                               ShellUi::Colors::TEXT_DARK);

    // Three margins are taken off: left edge, gap between the buttons and right edge. With a
    // margin of 60, for example, each button would be (900 - 180) / 2 = 360 wide.
    const float buttonWidth = (CARD_SIZE.x - 3.0f * ShellUi::Sizes::MARGIN) * 0.5f;
    RectTransform& home = ShellUi::Anchored("HomeButton", card.GetTransform(), {0.0f, 0.0f},
                                            {ShellUi::Sizes::MARGIN, ShellUi::Sizes::MARGIN},
                                            {buttonWidth, ShellUi::Sizes::BUTTON_HEIGHT});
    ScalableButton& homeButton =
        ShellUi::AddLocalizedButton(home, ShellUi::Colors::NEUTRAL, TABLE, "Screens_Home");
    // Anchored to the right corner, hence the negative horizontal offset; the home button mirrors
    // it from the left corner.
    RectTransform& levels = ShellUi::Anchored("LevelMenuButton", card.GetTransform(), {1.0f, 0.0f},
                                              {-ShellUi::Sizes::MARGIN, ShellUi::Sizes::MARGIN},
                                              {buttonWidth, ShellUi::Sizes::BUTTON_HEIGHT});
    ScalableButton& levelMenuButton =
        ShellUi::AddLocalizedButton(levels, ShellUi::Colors::PRIMARY, TABLE, "Screens_Levels");

    // OnEnable skips a reference that is empty, so a button not stored here would show but not
    // react.
    panel->_homeButton = &homeButton;
    panel->_levelMenuButton = &levelMenuButton;
}

void ComingSoonPanelController::OnEnable() {
    if (Engine::Button* button = _levelMenuButton.Get()) {
        ListenWhileEnabled(button->onClick, &ComingSoonPanelController::OnLevelMenuButtonClicked);
    }
    if (Engine::Button* button = _homeButton.Get()) {
        ListenWhileEnabled(button->onClick, &ComingSoonPanelController::OnHomeButtonClicked);
    }
    // Lets the panel follow a level unload started elsewhere, without its own buttons being used.
    ListenWhileEnabled<GameplayEvents>(&ComingSoonPanelController::OnLevelUnloaded);
}

void ComingSoonPanelController::OnLevelUnloaded(
    const GameEvents::Gameplay::LevelUnloadedEvent& /*unloaded*/) {
    ClosePanel();
}

void ComingSoonPanelController::OnLevelMenuButtonClicked() {
    OpenLevelMenuAsync().Forget();
}

Engine::Task<> ComingSoonPanelController::OpenLevelMenuAsync() {
    try {
        // The result is used without a null check, so this relies on RequireScreenAsync throwing
        // when the screen is not available. The catch then logs it and this panel stays as it was.
        Engine::Task<Plumwick::LevelMenuPanelController*> request =
            ScreenRequests::RequireScreenAsync(&UIManager::LevelMenuPanelController, "level menu");
        Plumwick::LevelMenuPanelController* levelMenu = co_await request;
        levelMenu->Show();
    } catch (const std::exception& error) {
        Engine::Log::Error(KerboStudio::Core::Utilities::LogInfo("ComingSoonPanelController",
                                                                 "OnLevelMenuButtonClicked", error.what())
                               .ToString());
    }
}

void ComingSoonPanelController::OnHomeButtonClicked() {
    GameServices* services = GameServices::Instance();
    if (Plumwick::NavigationService* navigation =
            services != nullptr ? services->NavigationService() : nullptr) {
        // Returns before the level is unloaded, because the navigation is not awaited; the panel
        // therefore closes at once and not after the home screen appears.
        navigation->BackToMainMenu();
    } else {
        Engine::Log::Error("ComingSoonPanelController: no navigation service to go home");
    }
    // Also runs when no navigation service was found, so the home button closes the panel in
    // either case.
    ClosePanel();
}

}  // namespace Plumwick
