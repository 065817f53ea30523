/*
 * Builds the settings panel's object tree and then runs it: BuildTemplate creates the card and
 * stores references to its parts, Awake subscribes to the close button and the scroll observer,
 * and Show brings the switches up to date before announcing the panel. FitCard sizes the card
 * around two optional parts, the language choice and the privacy button, whose active flags it
 * reads at every Show and LateUpdate. Both player-driven closes first turn off the drag area, and
 * Show turns it on again.
 */
#include "game/shell/UI/Panels/MainSettingsPanelController.h"

#include <memory>
#include <string>

#include "core/UI/CustomScrollRect.h"
#include "core/UI/ScalableButton.h"
#include "core/UI/ScrollObserver.h"
#include "engine/content/LocalizedString.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/ads/PrivacySettingsButton.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/UI/ShellUi.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/Localization/SettingsLanguageUI.h"
#include "game/shell/UI/LevelMenuCloseButton.h"
#include "game/shell/UI/Settings/HapticToggleButton.h"
#include "game/shell/UI/Settings/LevelManagerLevelCounts.h"
#include "game/shell/UI/Settings/MusicToggleButton.h"
#include "game/shell/UI/Settings/NotificationToggleButton.h"
#include "game/shell/UI/Settings/SettingsLinks.h"
#include "game/shell/UI/Settings/SettingsUi.h"
#include "game/shell/UI/Settings/SoundToggleButton.h"

namespace Plumwick {
namespace {

using GameEvents::GameplayEvents;
using SoundEvents = GameEvents::Gameplay::SoundEventContainer;
namespace Colors = ShellUi::Colors;
namespace Sizes = ShellUi::Sizes;

// Without the privacy settings button, which adds its row when it shows.
constexpr glm::vec2 CARD_SIZE{960.0f, 1680.0f};
// Tops are distances downward from the top of the content; FitCard negates them when it writes an
// anchored position.
constexpr float FIRST_ROW_TOP = 200.0f;
// Four switch rows sit above, at steps 0 to 3 from FIRST_ROW_TOP, so a fifth switch needs a larger
// factor here.
constexpr float LANGUAGE_TOP = FIRST_ROW_TOP + 4.0f * SettingsUi::ROW_STEP + 10.0f;
// Reserves 20 units more than the 310-high section built for it, which leaves a gap above the
// footer. FitCard takes away this same height when the choice is hidden.
constexpr float LANGUAGE_HEIGHT = 330.0f;
constexpr float LINKS_TOP = LANGUAGE_TOP + LANGUAGE_HEIGHT;
// Within the footer, which holds the links and the restore button.
constexpr float RESTORE_TOP = 2.0f * SettingsLinks::ROW_STEP + 10.0f;
// Shown only to players with privacy choices to make.
constexpr float PRIVACY_SETTINGS_TOP = RESTORE_TOP + 150.0f;
// Works out to 150, the height FitCard adds to the card while the privacy button shows.
constexpr float PRIVACY_SETTINGS_ROW = PRIVACY_SETTINGS_TOP - RESTORE_TOP;
// The 130 is the height of the privacy button, so the footer keeps room for it even while it is
// hidden.
constexpr float FOOTER_HEIGHT = PRIVACY_SETTINGS_TOP + 130.0f;
constexpr float LANGUAGE_BUTTON_WIDTH = 420.0f;

// Heading, the two language buttons and the level count under each; returns what hides.
Engine::SceneObject& BuildLanguageChoice(Engine::Transform& content) {
    Engine::RectTransform& section =
        SettingsUi::TopRow("LanguageChoice", content, LANGUAGE_TOP, {SettingsUi::ROW_WIDTH, 310.0f});
    // The component sits on the section, the parent of the buttons, so hiding the buttons leaves
    // the component's own object active.
    SettingsLanguageUI& language = section.GetSceneObject().AddComponent<SettingsLanguageUI>();

    Engine::RectTransform& buttons = ShellUi::Stretched("LanguageButtons", section.GetTransform());
    ShellUi::AddLocalizedLabel(
        SettingsUi::TopRow("Heading", buttons.GetTransform(), 0.0f, {SettingsUi::ROW_WIDTH, 70.0f}),
        SettingsUi::TABLE, "Settings_language", Sizes::BODY, Colors::TEXT_DARK);
    language.languageButtonsParent = &buttons.GetSceneObject();

    // Both button references receive the same ScalableButton, once as a plain button and once
    // under its own type. The component's members are filled through the reference parameters.
    const auto addChoice = [&](const char* name, float x, Engine::Ref<Engine::Button>& button,
                               Engine::Ref<ScalableButton>& scalable, Engine::Ref<Engine::UIText>& label,
                               Engine::Ref<Engine::UIText>& levelText) {
        Engine::RectTransform& rect = ShellUi::Anchored(name, buttons.GetTransform(), {0.5f, 1.0f},
                                                        {x, -90.0f}, {LANGUAGE_BUTTON_WIDTH, 120.0f});
        ScalableButton& choice = ShellUi::AddButton(rect, Colors::PRIMARY, "", Sizes::BODY);
        button = &choice;
        scalable = &choice;
        // Relies on AddButton giving the button a child named "Label"; a new name there must be
        // matched here.
        label = rect.GetTransform().Find("Label")->GetSceneObject().GetComponent<Engine::UIText>();
        Engine::RectTransform& count =
            ShellUi::Anchored(std::string(name) + "Levels", buttons.GetTransform(), {0.5f, 1.0f},
                              {x, -220.0f}, {LANGUAGE_BUTTON_WIDTH, 70.0f});
        levelText = &ShellUi::AddLabel(count, "", Sizes::SMALL, Colors::TEXT_DIM);
    };
    // (420 + 24) / 2 = 222, so the buttons sit at -222 and 222. Their centres are 444 apart, which
    // leaves 24 units between two buttons 420 wide.
    const float offset = (LANGUAGE_BUTTON_WIDTH + 24.0f) / 2.0f;
    addChoice("EnglishButton", -offset, language.continueEnglishButton,
              language.continueEnglishScalableButton, language.englishButtonLabel, language.englishLevelText);
    addChoice("NativeButton", offset, language.switchToNativeButton, language.switchToNativeScalableButton,
              language.nativeButtonLabel, language.globalsLevelText);
    // The native language's name and level count are written in that language.
    ShellUi::AddFontLocalizer(*language.nativeButtonLabel);
    ShellUi::AddFontLocalizer(*language.globalsLevelText);
    language.levelCountLocalizedText = Engine::LocalizedString(SettingsUi::TABLE, "Settings_level_count");
    // FitCard reads the active flag of this object, so it must stay the same one that the
    // component holds as languageButtonsParent.
    return buttons.GetSceneObject();
}

}  // namespace

// The references filled in here are tested before use by the methods below, so a part that is
// absent is skipped rather than dereferenced.
void MainSettingsPanelController::BuildTemplate(Engine::SceneObject& root) {
    // BuildModalFrame points this at the new panel; all the wiring below depends on it.
    MainSettingsPanelController* panel = nullptr;
    const ShellUi::ModalFrame frame =
        ShellUi::BuildModalFrame<MainSettingsPanelController>(root, "MainSettingsPanel", panel, CARD_SIZE);
    Engine::RectTransform& card = *frame.card;

    // The whole card is the drag area; its content follows a downward drag and springs back.
    Engine::RectTransform& content = ShellUi::Stretched("Content", card.GetTransform());
    CustomScrollRect& scrollRect = card.GetSceneObject().AddComponent<CustomScrollRect>();
    // The content moves and the card is the window around it. The header and rows are built inside
    // the content, so they travel with a drag.
    scrollRect.content = &content;
    scrollRect.viewport = &card;
    scrollRect.horizontal = false;
    scrollRect.vertical = true;
    panel->_scrollRect = &scrollRect;
    // Shares its object with the scroll rect. Awake connects its scroll-end event to
    // OnScrollEnded.
    panel->_scrollObserver = &card.GetSceneObject().AddComponent<ScrollObserver>();

    const ShellUi::CardHeader header = ShellUi::AddCardHeader(content, SettingsUi::TABLE, "Settings_title");
    LevelMenuCloseButton& closeButton =
        header.closeButton->GetSceneObject().AddComponent<LevelMenuCloseButton>();
    // Awake listens to this component's Clicked event and not to the button itself, so the
    // component has to know its button.
    closeButton.closeButton = header.closeButton;
    panel->_levelMenuCloseButton = &closeButton;

    Engine::Transform& rows = content.GetTransform();
    // The switches get no state here; Show supplies it from the managers.
    panel->_soundToggleButton =
        &SettingsUi::AddToggle<SoundToggleButton>(rows, "SoundToggle", "Settings_sound", FIRST_ROW_TOP);
    panel->_musicToggleButton = &SettingsUi::AddToggle<MusicToggleButton>(
        rows, "MusicToggle", "Settings_music", FIRST_ROW_TOP + SettingsUi::ROW_STEP);
    panel->_hapticToggleButton = &SettingsUi::AddToggle<HapticToggleButton>(
        rows, "HapticToggle", "Settings_haptic", FIRST_ROW_TOP + 2.0f * SettingsUi::ROW_STEP);
    panel->_notificationToggleButton = &SettingsUi::AddToggle<NotificationToggleButton>(
        rows, "NotificationToggle", "Settings_notification", FIRST_ROW_TOP + 3.0f * SettingsUi::ROW_STEP);

    panel->_languageChoice = &BuildLanguageChoice(rows);
    panel->_card = &card;
    // The links and both buttons below are children of the footer, so FitCard shifts them together
    // by moving this one rect.
    Engine::RectTransform& footer =
        SettingsUi::TopRow("Footer", rows, LINKS_TOP, {SettingsUi::ROW_WIDTH, FOOTER_HEIGHT});
    panel->_footer = &footer;
    SettingsLinks::Build(footer.GetTransform(), 0.0f);

    Engine::RectTransform& restore = SettingsUi::TopRow("RestoreButton", footer.GetTransform(), RESTORE_TOP,
                                                        {SettingsUi::ROW_WIDTH, 130.0f});
    panel->_restoreButton = &ShellUi::AddLocalizedButton(restore, Colors::NEUTRAL, SettingsUi::TABLE,
                                                         "Settings_restore", Sizes::BODY);

    Engine::RectTransform& privacy =
        SettingsUi::TopRow("PrivacySettingsButton", footer.GetTransform(), PRIVACY_SETTINGS_TOP,
                           {SettingsUi::ROW_WIDTH, 130.0f});
    // Kept so that FitCard can tell from its active flag whether the extra row is needed.
    panel->_privacySettings = &privacy.GetSceneObject();
    ShellUi::AddLocalizedButton(privacy, Colors::NEUTRAL, SettingsUi::TABLE, "Settings_privacy_settings",
                                Sizes::BODY)
        .GetSceneObject()
        .AddComponent<Ads::PrivacySettingsButton>();
}

void MainSettingsPanelController::Awake() {
    PanelControllerBase::Awake();
    // The language choice shows the level counts of the level flow.
    SettingsLanguageUI::SetLevelCountSource(std::make_shared<LevelManagerLevelCounts>());
    // The direction is handed over once, here, so changing _direction later has no effect on the
    // scroll rect.
    if (CustomScrollRect* scrollRect = _scrollRect.Get()) {
        scrollRect->SetDirection(_direction);
    }
    if (ScrollObserver* observer = _scrollObserver.Get()) {
        observer->ScrollEndedLocal.Subscribe(*this, &MainSettingsPanelController::OnScrollEnded);
    }
    if (LevelMenuCloseButton* closeButton = _levelMenuCloseButton.Get()) {
        closeButton->Clicked.Subscribe(*this, &MainSettingsPanelController::OnCloseButtonClicked);
    }
}

// The base class shows the panel first; layout, drag area and switches follow, and the events come
// last.
void MainSettingsPanelController::Show() {
    PanelControllerBase::Show();
    // Fits the card at once instead of leaving it to the next LateUpdate.
    FitCard();
    // A close through the close button leaves the drag area off; each showing starts with it on.
    SetDragAreaEnabled(true);
    // The switches are set from the managers at every showing, so a setting changed elsewhere
    // since the last one is picked up.
    if (SoundToggleButton* toggle = _soundToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::SoundStatus()));
    }
    if (MusicToggleButton* toggle = _musicToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(AudioManager::MusicStatus()));
    }
    if (NotificationToggleButton* toggle = _notificationToggleButton.Get()) {
        toggle->Initialize(
            ToSettingsToggleButtonState(Analytics::MyNotificationManager::IsNotificationsAllowed()));
    }
    if (HapticToggleButton* toggle = _hapticToggleButton.Get()) {
        toggle->Initialize(ToSettingsToggleButtonState(::HapticManager::HapticStatus()));
    }
    GameplayEvents::Raise(SoundEvents::LevelSelectPanelOpenedEvent{});
    // Comes last, so listeners find the card fitted and the switches already initialized.
    Opened.Invoke();
}

// Leaves the drag area as it stands, unlike the two player-driven closes; the next Show turns it
// on in any case.
void MainSettingsPanelController::HideLayout() {
    ClosePanel();
}

// Asks the scroll rect alone, since SetDragAreaEnabled switches the observer along with it.
// Without a scroll rect the answer is false.
bool MainSettingsPanelController::IsDragAreaEnabled() const {
    const CustomScrollRect* scrollRect = _scrollRect.Get();
    return scrollRect != nullptr && scrollRect->Enabled();
}

// The drag area goes off before the close starts, so that a drag during the close cannot end in
// OnScrollEnded and start a second one.
void MainSettingsPanelController::OnCloseButtonClicked() {
    SetDragAreaEnabled(false);
    GameplayEvents::Raise(SoundEvents::LevelSelectPanelClosedEvent{});
    ClosePanel();
}

void MainSettingsPanelController::OnScrollEnded(float verticalTravel) {
    if (verticalTravel >= _closeScrollThreshold) {
        return;
    }
    SetDragAreaEnabled(false);
    GameplayEvents::Raise(SoundEvents::LevelSelectPanelClosedEvent{});
    // The callback may run after this function has returned, so it holds a Ref and looks the panel
    // up again instead of capturing a bare pointer.
    const Engine::Ref<MainSettingsPanelController> self(this);
    ClosePanel([self] {
        if (MainSettingsPanelController* panel = self.Get()) {
            panel->SetDragAreaEnabled(true);
        }
    });
}

void MainSettingsPanelController::LateUpdate() {
    // The privacy settings button shows once consent has settled, which may be while the panel is open.
    FitCard();
}

// With both optional parts hidden the card is 1680 - 330 = 1350 high; with both shown it is 1680 +
// 150 = 1830. A missing reference counts as hidden.
void MainSettingsPanelController::FitCard() {
    const Engine::SceneObject* languageChoice = _languageChoice.Get();
    const bool languageShown = languageChoice != nullptr && languageChoice->ActiveSelf();
    // The height to close up: nothing while the choice shows, its whole reserved block otherwise.
    const float gap = languageShown ? 0.0f : LANGUAGE_HEIGHT;
    const Engine::SceneObject* privacySettings = _privacySettings.Get();
    const float privacyRow =
        privacySettings != nullptr && privacySettings->ActiveSelf() ? PRIVACY_SETTINGS_ROW : 0.0f;
    if (Engine::RectTransform* footer = _footer.Get()) {
        // With the choice hidden, LINKS_TOP - LANGUAGE_HEIGHT equals LANGUAGE_TOP, so the footer
        // takes exactly the place of the choice.
        footer->SetAnchoredPosition({0.0f, -(LINKS_TOP - gap)});
    }
    if (Engine::RectTransform* card = _card.Get()) {
        const glm::vec2 size{CARD_SIZE.x, CARD_SIZE.y - gap + privacyRow};
        // This runs every frame, so the size is written only when it differs.
        if (card->SizeDelta() != size) {
            card->SetSizeDelta(size);
        }
    }
}

// Scroll rect and observer must change together: the first moves the content, the second reports
// the end of a scroll that can close the panel.
void MainSettingsPanelController::SetDragAreaEnabled(bool enabled) {
    if (CustomScrollRect* scrollRect = _scrollRect.Get()) {
        scrollRect->SetEnabled(enabled);
    }
    if (ScrollObserver* observer = _scrollObserver.Get()) {
        observer->SetEnabled(enabled);
    }
}

}  // namespace Plumwick
