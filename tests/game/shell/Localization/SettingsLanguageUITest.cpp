/*
 * Opens a settings screen as it would appear on a device with a given language and checks which
 * language buttons it offers, how they look and what a click does. The device language comes from
 * the LC_ALL variable, the texts from two small tables in a temporary folder, and saved choices go
 * to a fake record that counts them. Open() wires the screen while it is inactive and then
 * activates it; colours and counts that follow a later change are checked after running frames.
 */
#include "game/shell/Localization/SettingsLanguageUI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/UI/ScalableButton.h"
#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/content/LocalizeStringEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "game/shell/Localization/ILevelCountSource.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using Engine::Localization;
using Engine::UIText;
using Plumwick::LocalizationHelper;
using Plumwick::SettingsLanguageUI;

// The two totals differ so that a swapped count would be noticed.
struct FixedLevelCounts final : Plumwick::ILevelCountSource {
    int TotalLevelCountEn() const override { return 300; }
    int TotalLevelCountGlobal() const override { return 280; }
};

// A settings screen with both language buttons, on a device whose language the test sets.
class SettingsLanguageUITest : public ::testing::Test {
protected:
    void SetUp() override {
        // The value is copied into a string, because the pointer from getenv may not survive the
        // setenv calls in Open().
        if (const char* value = std::getenv("LC_ALL")) {
            _savedLocaleVariable = value;
        }
        // Registers the folder setting, so it can be overridden.
        Localization::TablesFolder();
        Engine::Settings::Override(Localization::FOLDER_SETTING, _folder.Path().string());
        std::filesystem::create_directories(_folder.Path() / "GeneralStringTable");
        // The same key in both tables with different words, so the text on screen tells which
        // language was used. The files have to exist before the engine starts and loads them.
        std::ofstream(_folder.Path() / "GeneralStringTable" / "en.json")
            << R"({"settings_level_count": "Level {0}"})";
        std::ofstream(_folder.Path() / "GeneralStringTable" / "de.json")
            << R"({"settings_level_count": "Stufe {0}"})";
        LocalizationHelper::SetSettingsRecord(_record);
        // Held in an optional so that it starts only here, after the folder override, the tables
        // and the settings record are in place.
        _engine.emplace();
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(*_engine));
        Localization::SetSelectedLocale(*Engine::Locale::Find("en"));
    }
    void TearDown() override {
        // The source is static and would otherwise still supply counts to the test that expects
        // none.
        SettingsLanguageUI::SetLevelCountSource(nullptr);
        LocalizationHelper::ResetForTests();
        Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
        Engine::Settings::ClearOverrides();
        // A variable that was not set before is removed again and not left empty, as the two can
        // mean different things to later tests.
        if (_savedLocaleVariable) {
            ::setenv("LC_ALL", _savedLocaleVariable->c_str(), 1);
        } else {
            ::unsetenv("LC_ALL");
        }
    }

    static UIText& AddText(Engine::Transform& parent, const char* name) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        UIText& text = rect.GetSceneObject().AddComponent<UIText>();
        text.SetFontSize(30.0f);
        return text;
    }

    // The device language must be set before the screen becomes active, since the screen reads it
    // when it is enabled. Call it once per test: the members point to the screen opened last.
    SettingsLanguageUI& Open(const char* device) {
        ::setenv("LC_ALL", device, 1);
        Engine::SceneObject& screen = Engine::SceneObject::Create("Settings");
        // Inactive while it is built, so the component does not start with its fields still null.
        screen.SetActive(false);
        _ui = &screen.AddComponent<SettingsLanguageUI>();
        _parent = &Engine::SceneObject::Create("Buttons", screen.GetTransform());
        _english =
            &Engine::SceneObject::Create("English", _parent->GetTransform()).AddComponent<ScalableButton>();
        _native =
            &Engine::SceneObject::Create("Native", _parent->GetTransform()).AddComponent<ScalableButton>();
        // Each button object serves both as the plain button and as its scalable form, so the
        // checks on _english and _native cover both fields.
        _ui->languageButtonsParent = _parent;
        _ui->continueEnglishButton = _english;
        _ui->continueEnglishScalableButton = _english;
        _ui->switchToNativeButton = _native;
        _ui->switchToNativeScalableButton = _native;
        _ui->englishButtonLabel = &AddText(_english->GetTransform(), "EnglishLabel");
        _ui->nativeButtonLabel = &AddText(_native->GetTransform(), "NativeLabel");
        _ui->englishLevelText = &AddText(screen.GetTransform(), "EnglishCount");
        UIText& globals = AddText(screen.GetTransform(), "GlobalCount");
        _stringUpdate = &globals.GetSceneObject().AddComponent<Engine::LocalizeStringEvent>();
        _ui->globalsLevelText = &globals;
        _ui->levelCountLocalizedText = Engine::LocalizedString("GeneralStringTable", "settings_level_count");
        // From here on the component runs with all its references set.
        screen.SetActive(true);
        return *_ui;
    }

    std::optional<std::string> _savedLocaleVariable;
    Plumwick::Testing::TemporaryFolder _folder;
    Plumwick::Testing::CapturingLogSink _log;
    std::shared_ptr<Plumwick::Testing::FakeSettingsRecord> _record =
        std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
    std::optional<Plumwick::Testing::HeadlessEngine> _engine;
    SettingsLanguageUI* _ui = nullptr;
    Engine::SceneObject* _parent = nullptr;
    ScalableButton* _english = nullptr;
    ScalableButton* _native = nullptr;
    Engine::LocalizeStringEvent* _stringUpdate = nullptr;
};

TEST_F(SettingsLanguageUITest, AnEnglishDeviceHidesTheLanguageButtons) {
    Open("en_US.UTF-8");
    // With English as the device language there is no second language to offer, so the parent of
    // both buttons is switched off.
    EXPECT_FALSE(_parent->ActiveSelf());
}

TEST_F(SettingsLanguageUITest, AGermanDeviceOffersGermanWhileEnglishIsSelected) {
    SettingsLanguageUI& ui = Open("de_DE.UTF-8");
    EXPECT_TRUE(_parent->ActiveSelf());
    EXPECT_EQ(ui.deviceLanguageCode, "de");
    ASSERT_NE(ui.deviceLocale, nullptr);
    EXPECT_EQ(ui.englishButtonLabel->Text(), "English");
    EXPECT_EQ(ui.nativeButtonLabel->Text(), "Deutsch");
    // A label and its level count share one opacity: full selection alpha on the English side, 120
    // / 255, about 0.47, on the other.
    EXPECT_FLOAT_EQ(ui.englishButtonLabel->GetColor().a, SettingsLanguageUI::SelectedAlpha);
    EXPECT_FLOAT_EQ(ui.englishLevelText->GetColor().a, SettingsLanguageUI::SelectedAlpha);
    EXPECT_FLOAT_EQ(ui.nativeButtonLabel->GetColor().a, 120.0f / 255.0f);
    EXPECT_FLOAT_EQ(ui.globalsLevelText->GetColor().a, 120.0f / 255.0f);
    // The button of the language already in use can't be pressed; only the other one can.
    EXPECT_FALSE(_english->Interactable());
    EXPECT_FALSE(_english->Enabled());
    EXPECT_TRUE(_native->Interactable());
    EXPECT_TRUE(_native->Enabled());
}

TEST_F(SettingsLanguageUITest, SwitchingToTheNativeLanguageSelectsItAndTheNextFrameShowsIt) {
    SettingsLanguageUI& ui = Open("de_DE.UTF-8");
    _native->onClick.Invoke();
    // The language and the saved record change within the click itself, while the look of the
    // buttons follows in the next frame.
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "de");
    EXPECT_EQ(_record->stored.AppLanguageCode, "de");
    _engine->Frame();
    EXPECT_FLOAT_EQ(ui.nativeButtonLabel->GetColor().a, SettingsLanguageUI::SelectedAlpha);
    EXPECT_FLOAT_EQ(ui.englishButtonLabel->GetColor().a, SettingsLanguageUI::UnselectedAlpha);
    EXPECT_TRUE(_english->Interactable());
    EXPECT_FALSE(_native->Interactable());
    EXPECT_FALSE(_native->Enabled());

    // Works only because the frame above made the English button interactable again.
    _english->onClick.Invoke();
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "en");
    // Each click saved once: listeners are never doubled by enabling again.
    EXPECT_EQ(_record->saves, 2);
}

TEST_F(SettingsLanguageUITest, ListenersAreBoundOnlyWhileEnabledAndNeverTwice) {
    SettingsLanguageUI& ui = Open("de_DE.UTF-8");
    ui.SetEnabled(false);
    // The click is invoked directly on the event, so a listener left bound after disabling would
    // show up as a save.
    _native->onClick.Invoke();
    EXPECT_EQ(_record->saves, 0);
    // Enabled twice in all since the first disabling; a listener added each time without being
    // removed would make the single click below save more than once.
    ui.SetEnabled(true);
    ui.SetEnabled(false);
    ui.SetEnabled(true);
    _native->onClick.Invoke();
    EXPECT_EQ(_record->saves, 1);
}

TEST_F(SettingsLanguageUITest, ANativeNameIsCutBeforeItsParenthesisedRegion) {
    SettingsLanguageUI& ui = Open("zh_TW.UTF-8");
    const auto culture = Engine::CultureInfo::GetCulture("zh-TW");
    ASSERT_NE(culture, nullptr);
    const std::string full = culture->NativeName();
    const std::string caption = ui.nativeButtonLabel->Text();
    // A native name of the form "Name (Region)" should give the caption "Name": no parenthesis, a
    // true beginning of the full name, not empty, and without the space that stood before the
    // parenthesis.
    EXPECT_EQ(caption.find('('), std::string::npos) << full;
    EXPECT_EQ(full.rfind(caption, 0), 0u) << full;
    EXPECT_FALSE(caption.empty());
    EXPECT_NE(caption.back(), ' ');
}

TEST_F(SettingsLanguageUITest, TheLevelCountsAppearOnceTheLevelFlowIsThere) {
    SettingsLanguageUI::SetLevelCountSource(std::make_shared<FixedLevelCounts>());
    SettingsLanguageUI& ui = Open("de_DE.UTF-8");
    // The screen switches the localized string component off, so it does not write its own text
    // over the count.
    EXPECT_FALSE(_stringUpdate->Enabled());
    _engine->Frames(5);
    // The English line takes the 300 and keeps its wording in any language, while the other puts
    // 280 into the "{0}" of the selected table, giving "Level 280" now and "Stufe 280" after the
    // switch.
    EXPECT_EQ(ui.englishLevelText->Text(), "300 level");
    EXPECT_EQ(ui.globalsLevelText->Text(), "Level 280");

    _native->onClick.Invoke();
    // The new text takes some frames to appear after the click, so more than one is run.
    _engine->Frames(6);
    EXPECT_EQ(ui.globalsLevelText->Text(), "Stufe 280");
    EXPECT_EQ(ui.englishLevelText->Text(), "300 level");
}

TEST_F(SettingsLanguageUITest, WithoutTheLevelFlowTheCountsStayUnsetAfterASecond) {
    SettingsLanguageUI& ui = Open("de_DE.UTF-8");
    // No count source is set here. Running 1.5 s goes past the second named in the test, so the
    // texts are shown to stay empty and not merely to be late.
    _engine->RunFor(1.5);
    EXPECT_EQ(ui.englishLevelText->Text(), "");
    EXPECT_EQ(ui.globalsLevelText->Text(), "");
}

}  // namespace
