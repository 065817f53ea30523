/*
 * Builds the in-level settings card in code and runs it while it is shown. BuildTemplate creates
 * the widgets and stores references to them; Awake and OnEnable attach the handlers, and OnDisable
 * takes back the ones registered by hand. Show locks the close button for the opening and sets the
 * toggles from the audio and haptic managers. The close button, the backdrop, the close request
 * and the shop button all go through Close(), while an unloaded level switches the object off
 * directly.
 */
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/LocalizationExtensions/FontLocalizer.h"
#include "core/LocalizationExtensions/FontLocalizerExtensions.h"
#include "core/RequestBus/RequestBus.h"
#include "core/UI/ScalableButton.h"
#include "engine/content/Localization.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/IngameSettingsPanelCloseRequest.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/Services/GameServices.h"
#include "game/common/UI/ShellUi.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/LevelManager.h"
#include "game/shell/UI/NavigationService.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Settings/HapticToggleButton.h"
#include "game/shell/UI/Settings/MusicToggleButton.h"
#include "game/shell/UI/Settings/PointerEventTrigger.h"
#include "game/shell/UI/Settings/SettingsUi.h"
#include "game/shell/UI/Settings/SoundToggleButton.h"

namespace Plumwick {
namespace {

using GameEvents::GameplayEvents;
using GameRequests::Gameplay::IngameSettingsPanelCloseRequest;
using KerboStudio::Core::Messaging::RequestBus;
namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

constexpr glm::vec2 CARD_SIZE{960.0f, 1330.0f};
constexpr float TITLE_TOP = 190.0f;
constexpr float FIRST_ROW_TOP = 310.0f;
// The buttons begin one ROW_STEP below the third toggle, which sits at FIRST_ROW_TOP + 2 *
// ROW_STEP, plus 20 units of extra space. A fourth toggle needs the factor 3 raised to 4, and
// CARD_SIZE must still hold the last button, 300 units further down.
constexpr float FIRST_BUTTON_TOP = FIRST_ROW_TOP + 3.0f * SettingsUi::ROW_STEP + 20.0f;
// The buttons are 130 high, so a step of 150 leaves 20 units between neighbours.
constexpr float BUTTON_STEP = 150.0f;
constexpr const char* LEVEL_TITLE_KEY = "Settings_level";

Engine::Button& AddWideButton(Engine::Transform& card, const char* name, const Engine::Color& color,
                              const char* labelKey, float top) {
    Engine::RectTransform& rect = SettingsUi::TopRow(name, card, top, {SettingsUi::ROW_WIDTH, 130.0f});
    return ShellUi::AddLocalizedButton(rect, color, SettingsUi::TABLE, labelKey, Sizes::BODY);
}

}  // namespace

void IngameSettingsPanelController::BuildTemplate(Engine::SceneObject& root) {
    IngameSettingsPanelController* panel = nullptr;
    const ShellUi::ModalFrame frame = ShellUi::BuildModalFrame<IngameSettingsPanelController>(
        root, "IngameSettingsPanel", panel, CARD_SIZE);
    panel->_closeTrigger = &frame.backdrop->GetSceneObject().AddComponent<PointerEventTrigger>();

    Engine::Transform& card = frame.card->GetTransform();
    const ShellUi::CardHeader header =
        ShellUi::AddCardHeader(*frame.card, SettingsUi::TABLE, "Settings_title");
    panel->_closeButton = header.closeButton;

    Engine::RectTransform& title =
        SettingsUi::TopRow("LevelTitle", card, TITLE_TOP, {SettingsUi::ROW_WIDTH, 100.0f});
    Engine::UIText& levelText = ShellUi::AddLabel(title, "", Sizes::HEADING, Colors::TEXT_DARK);
    title.GetSceneObject().AddComponent<KerboStudio::LocalizationExtensions::FontLocalizer>().fontMapSource =
        KerboStudio::LocalizationExtensions::FontLocalizer::FontMapSource::Shared;
    panel->_levelText = &levelText;
    panel->_levelLocalizedText = Engine::LocalizedString(SettingsUi::TABLE, LEVEL_TITLE_KEY);

    panel->_soundToggleButton =
        &SettingsUi::AddToggle<SoundToggleButton>(card, "SoundToggle", "Settings_sound", FIRST_ROW_TOP);
    panel->_musicToggleButton = &SettingsUi::AddToggle<MusicToggleButton>(
        card, "MusicToggle", "Settings_music", FIRST_ROW_TOP + SettingsUi::ROW_STEP);
    panel->_hapticToggleButton = &SettingsUi::AddToggle<HapticToggleButton>(
        card, "HapticToggle", "Settings_haptic", FIRST_ROW_TOP + 2.0f * SettingsUi::ROW_STEP);

    panel->_levelMenuButton =
        &AddWideButton(card, "LevelMenuButton", Colors::PRIMARY, "Settings_level_menu", FIRST_BUTTON_TOP);
    panel->_homeButton =
        &AddWideButton(card, "HomeButton", Colors::NEUTRAL, "Settings_home", FIRST_BUTTON_TOP + BUTTON_STEP);
    panel->_mainShopButton = &AddWideButton(card, "ShopButton", Colors::POSITIVE, "Settings_shop",
                                            FIRST_BUTTON_TOP + 2.0f * BUTTON_STEP);
}

// Adds the backdrop entry here and not in OnEnable: nothing in this class removes it, so each
// reopening would add another and one touch would close the panel several times.
void IngameSettingsPanelController::Awake() {
    PanelControllerBase::Awake();
    if (PointerEventTrigger* trigger = _closeTrigger.Get()) {
        const Engine::Ref<IngameSettingsPanelController> self(this);
        trigger->AddEntry(PointerEventTrigger::EventType::PointerDown, [self] {
            if (IngameSettingsPanelController* panel = self.Get()) {
                panel->Close();
            }
        });
    }
}

// Attaches what has to live as long as the panel is enabled. The ListenWhileEnabled bindings have
// no counterpart in OnDisable, but the title subscription and the request handler are made by hand
// and must be taken back there. A missing button is skipped and the others still get their
// handlers.
void IngameSettingsPanelController::OnEnable() {
    PanelControllerBase::OnEnable();
    if (Engine::Button* button = _closeButton.Get()) {
        ListenWhileEnabled(button->onClick, &IngameSettingsPanelController::OnCloseButtonClicked);
    }
    if (Engine::Button* button = _levelMenuButton.Get()) {
        ListenWhileEnabled(button->onClick, &IngameSettingsPanelController::OnLevelMenuButtonClicked);
    }
    if (Engine::Button* button = _homeButton.Get()) {
        ListenWhileEnabled(button->onClick, &IngameSettingsPanelController::OnHomeButtonClicked);
    }
    if (Engine::Button* button = _mainShopButton.Get()) {
        ListenWhileEnabled(button->onClick, &IngameSettingsPanelController::OnMainShopButtonClicked);
    }
    ListenWhileEnabled<GameplayEvents>(&IngameSettingsPanelController::OnLevelUnloaded);
    // This callback captures the bare this pointer, unlike the others here, so it relies on
    // OnDisable unsubscribing with the kept token before the panel goes away.
    _levelTitleToken =
        _levelLocalizedText.SubscribeStringChanged([this](const std::string&) { RefreshLevelTitle(); });
    const Engine::Ref<IngameSettingsPanelController> self(this);
    // Registration is by request type, and OnDisable unregisters by type alone, with no token to
    // keep.
    RequestBus::Register<IngameSettingsPanelCloseRequest>([self](IngameSettingsPanelCloseRequest) {
        if (IngameSettingsPanelController* panel = self.Get()) {
            panel->Close();
        }
    });
    // The language or the level may have changed while the panel was disabled and not subscribed.
    RefreshLevelTitle();
}

void IngameSettingsPanelController::OnDisable() {
    _levelLocalizedText.UnsubscribeStringChanged(_levelTitleToken);
    _levelTitleToken = {};
    RequestBus::Unregister<IngameSettingsPanelCloseRequest>();
    PanelControllerBase::OnDisable();
}

// Opens with the close button locked, so a touch during the opening cannot start a close through
// it. The callback given to the base class ends the lock; the toggles are set right after the base
// call, without waiting for it.
void IngameSettingsPanelController::Show() {
    if (Engine::Button* button = _closeButton.Get()) {
        button->SetInteractable(false);
    }
    RefreshLevelTitle();
    const Engine::Ref<IngameSettingsPanelController> self(this);
    PanelControllerBase::Show([self] {
        if (IngameSettingsPanelController* panel = self.Get()) {
            if (Engine::Button* button = panel->_closeButton.Get()) {
                button->SetInteractable(true);
            }
        }
    });
    // The states are read from the managers at each showing, so a setting changed elsewhere since
    // the last one shows up here.
    if (SoundToggleButton* toggle = _soundToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::SoundStatus()));
    }
    if (MusicToggleButton* toggle = _musicToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::MusicStatus()));
    }
    if (HapticToggleButton* toggle = _hapticToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(::HapticManager::HapticStatus()));
    }
}

void IngameSettingsPanelController::Close() {
    GameplayEvents::Raise(GameEvents::Gameplay::SoundEventContainer::UIButtonClickedEvent{});
    ClosePanel();
}

void IngameSettingsPanelController::OnCloseButtonClicked() {
    Close();
}

void IngameSettingsPanelController::OnLevelMenuButtonClicked() {
    OpenLevelMenuAsync().Forget();
}

void IngameSettingsPanelController::OnHomeButtonClicked() {
    GameServices* services = GameServices::Instance();
    if (NavigationService* navigation = services != nullptr ? services->NavigationService() : nullptr) {
        navigation->BackToMainMenu();
    } else {
        Engine::Log::Error("IngameSettingsPanelController: there is no navigation service");
    }
}

void IngameSettingsPanelController::OnMainShopButtonClicked() {
    // The close is started first and not awaited, so the shop may begin to open while this panel
    // is still closing.
    Close();
    IAPPanelController::OpenFullShopAsync().Forget();
}

void IngameSettingsPanelController::OnLevelUnloaded(
    const GameEvents::Gameplay::LevelUnloadedEvent& /*gameEvent*/) {
    // Goes around Close(): an unloaded level gives no button cue and does not call ClosePanel().
    GetSceneObject().SetActive(false);
}

// Joins the translated word and the current level, so "Level" and 12 give "Level 12". It runs from
// OnEnable, from Show and on a string change, so the text, the translation and the services may
// each be absent.
void IngameSettingsPanelController::RefreshLevelTitle() {
    const std::string word =
        _levelLocalizedText.IsEmpty() ? std::string() : _levelLocalizedText.GetLocalizedString();
    Engine::UIText* levelText = _levelText.Get();
    // A failed lookup can come back as a string containing the MISSING_TRANSLATION marker instead
    // of an empty one, so both are tested; otherwise the marker would appear on the card.
    if (word.empty() || word.find(Engine::Localization::MISSING_TRANSLATION) != std::string::npos) {
        if (levelText != nullptr) {
            levelText->GetSceneObject().SetActive(false);
        }
        return;
    }
    if (levelText == nullptr) {
        return;
    }
    GameServices* services = GameServices::Instance();
    Levels::LevelManager* levelManager = services != nullptr ? services->LevelManager() : nullptr;
    // Without services or a level manager the number falls back to 0.
    const int levelNo = levelManager != nullptr ? levelManager->CurrentLevelId() : 0;
    // An earlier refresh may have hidden the label for lack of a translation, so it is switched on
    // again.
    levelText->GetSceneObject().SetActive(true);
    KerboStudio::LocalizationExtensions::FontLocalizerExtensions::Localize(
        levelText, word + " " + std::to_string(levelNo));
}

// The caller forgets the task, so the failures thrown here are also caught here and end as a log
// entry. Nothing after the wait touches this panel's members, so no Ref to itself is needed even
// if the panel is gone by the time the menu is ready.
Engine::Task<> IngameSettingsPanelController::OpenLevelMenuAsync() {
    try {
        GameServices* services = GameServices::Instance();
        UIManager* uiManager = services != nullptr ? services->UIManager() : nullptr;
        if (uiManager == nullptr) {
            throw std::logic_error("there is no UI manager");
        }
        LevelMenuPanelController* levelMenu = co_await uiManager->LevelMenuPanelController();
        if (levelMenu == nullptr) {
            throw std::logic_error("the level menu could not be loaded");
        }
        levelMenu->Show();
    } catch (const std::exception& error) {
        Engine::Log::Error(error.what());
    }
}

}  // namespace Plumwick
