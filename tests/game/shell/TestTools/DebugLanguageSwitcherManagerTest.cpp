#include "game/shell/TestTools/DebugLanguageSwitcherManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/CultureInfo.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/Managers/LocalizationHelper.h"
#include "tests/engine/content/LocalizationTestSupport.h"
#include "tests/game/common/Managers/FakeSettingsRecord.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::DebugLanguageButton;
using Plumwick::DebugLanguageSwitcherManager;
using Plumwick::LocalizationHelper;

// A toggle, and under the root (hidden by the designer or not) one button per language.
class DebugLanguageSwitcherManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        LocalizationHelper::SetSettingsRecord(record);
        ASSERT_TRUE(Plumwick::Testing::FramesUntilLocalized(engine));
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("en"));

        Engine::SceneObject& canvas = Engine::SceneObject::Create("DebugCanvas");
        canvas.AddComponent<Engine::RectTransform>();
        canvas.AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
        canvas.AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        Engine::BuildScope scope;
        panel = &Rect("LanguagePanel", canvas.GetTransform(), {0, 0}).GetSceneObject();
        toggle = &Button("Toggle", panel->GetTransform(), {200, 200});
        root = &Rect("LanguageButtons", panel->GetTransform(), {0, 0}).GetSceneObject();
        Language("tr", {200, 500});
        Language("ja", {200, 700}).GetSceneObject().SetActive(false);
        Language("xx", {200, 900});
        manager = &canvas.AddComponent<DebugLanguageSwitcherManager>();
        manager->languageToggleButton = toggle;
        manager->languageButtonsRoot = root;
        manager->languagePanel = panel;
        panel->SetActive(false);
    }
    void TearDown() override {
        LocalizationHelper::ResetForTests();
        Engine::Localization::ResetForTests();
        Engine::CultureInfo::ClearCurrentCulture();
    }

    static Engine::RectTransform& Rect(const std::string& name, Engine::Transform& parent, glm::vec2 at) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(name, &parent);
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 0.0f});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta({300.0f, 120.0f});
        return rect;
    }
    static Engine::Button& Button(const std::string& name, Engine::Transform& parent, glm::vec2 at) {
        Engine::RectTransform& rect = Rect(name, parent, at);
        rect.GetSceneObject().AddComponent<Engine::Image>();
        return rect.GetSceneObject().AddComponent<Engine::Button>();
    }
    DebugLanguageButton& Language(const std::string& code, glm::vec2 at) {
        Engine::Button& button = Button("Language " + code, root->GetTransform(), at);
        DebugLanguageButton& language = button.GetSceneObject().AddComponent<DebugLanguageButton>();
        language.languageCode = code;
        return language;
    }
    void Press(const Engine::Component& button) {
        const auto corners = button.GetSceneObject().GetComponent<Engine::RectTransform>()->GetWorldCorners();
        const glm::vec2 at{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
        Engine::InputSource::MouseDown(0, at);
        engine.Frame();
        Engine::InputSource::MouseUp(0, at);
        engine.Frame();
    }
    Engine::Button& LanguageButton(const std::string& code) {
        return *root->GetTransform()
                    .Find("Language " + code)
                    ->GetSceneObject()
                    .GetComponent<Engine::Button>();
    }
    // The list as a tester opens it.
    void Open() {
        Press(*toggle);
        ASSERT_TRUE(manager->isOpen);
    }

    Plumwick::Testing::CapturingLogSink log;
    Plumwick::Testing::HeadlessEngine engine;
    std::shared_ptr<Plumwick::Testing::FakeSettingsRecord> record =
        std::make_shared<Plumwick::Testing::FakeSettingsRecord>();
    Engine::SceneObject* panel = nullptr;
    Engine::SceneObject* root = nullptr;
    Engine::Button* toggle = nullptr;
    DebugLanguageSwitcherManager* manager = nullptr;
};

TEST_F(DebugLanguageSwitcherManagerTest, StartsWithThePanelShownAndTheListClosedHoldingEveryLanguage) {
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(manager->isOpen);
    ASSERT_EQ(manager->languageButtons.size(), 3u);
    EXPECT_EQ(manager->languageButtons[1]->languageCode, "ja");
}

TEST_F(DebugLanguageSwitcherManagerTest, TheToggleOpensAndClosesTheList) {
    for (const bool open : {true, false, true}) {
        Press(*toggle);
        EXPECT_EQ(manager->isOpen, open);
        EXPECT_EQ(root->ActiveSelf(), open);
    }
}

TEST_F(DebugLanguageSwitcherManagerTest, PickingALanguageChangesItAndClosesTheList) {
    Open();
    Press(LanguageButton("tr"));
    EXPECT_EQ(log.Count("[TEST_MODE] Language changed to tr"), 1u);
    EXPECT_FALSE(manager->isOpen);
    EXPECT_FALSE(root->ActiveSelf());
    engine.Frame();
    EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "tr");
    EXPECT_EQ(record->stored.AppLanguageCode, "tr");
}

TEST_F(DebugLanguageSwitcherManagerTest, AFailedChangeStillClosesTheList) {
    struct FailureCase {
        const char* name;
        const char* code;
        bool failSaves;
    };
    for (const FailureCase& c :
         {FailureCase{"unknown language", "xx", false}, FailureCase{"save refused", "tr", true}}) {
        SCOPED_TRACE(c.name);
        record->failSaves = c.failSaves;
        Open();
        Press(LanguageButton(c.code));
        EXPECT_FALSE(manager->isOpen);
        EXPECT_FALSE(root->ActiveSelf());
        EXPECT_EQ(LocalizationHelper::CurrentLanguageCode(), "en");
    }
}

}  // namespace
