/*
 * Exercises the in-game settings panel inside a full settings scene: its title and switches, the
 * ways to close it, and the buttons that lead to the shop, the level menu and the home screen.
 * Boot builds the scene, pins the language and sets the level; Show then opens the panel and runs
 * it past its entrance. Tests that care about timing call the panel directly and check before more
 * frames pass. A second fixture boots with a reduced string table to cover a missing title text.
 */
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/RequestBus/RequestBus.h"
#include "engine/content/Locale.h"
#include "engine/content/Localization.h"
#include "engine/input/InputSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/IngameSettingsPanelCloseRequest.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/Panels/IAPPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Settings/SettingsToggleButton.h"
#include "tests/game/shell/UI/Settings/SettingsPanelScene.h"
#include "tests/support/TemporaryFolder.h"

namespace {

using KerboStudio::Core::Messaging::RequestBus;
using Plumwick::IngameSettingsPanelController;
using Plumwick::SettingsToggleButton;
using Plumwick::SettingsToggleButtonState;
using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::LevelUnloadedEvent;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::GameRequests::Gameplay::IngameSettingsPanelCloseRequest;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::Settings::SettingsPanelScene;
using Plumwick::Testing::Settings::StoredSettings;

constexpr const char* LEVEL_SCENE = "IngameSettingsTestLevel";
// The same id goes with the touch down and the touch up, so that both belong to one touch.
constexpr int64_t FINGER = 11;

class IngameSettingsPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Boot(); }

    // Can be called again to replace the scene, since the stored switch values are handed over
    // when it is built. Localization needs some frames to get ready, at most 20 here, before a
    // language can be chosen. The titles expected below rest on English and on level 12.
    void Boot(StoredSettings stored = {}) {
        scene.emplace(stored);
        for (int i = 0; i < 20 && !Engine::Localization::IsInitialized(); ++i) {
            scene->engine.Frame();
        }
        ASSERT_TRUE(Engine::Localization::IsInitialized());
        Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("en"));
        scene->levelManager->SetCurrentLevel(12);
    }

    // Asks the UI manager for the panel on every call and steps the scene until the answer is
    // there. The tests count on getting the same panel each time.
    IngameSettingsPanelController& Panel() {
        return *scene->Await(scene->manager->IngameSettingsPanelController());
    }

    // Half a second takes the panel past its opening, after which its buttons accept touches.
    IngameSettingsPanelController& Show() {
        IngameSettingsPanelController& panel = Panel();
        panel.Show();
        scene->Run(0.5);
        return panel;
    }

    // Paths start below the panel's root; a miss is reported together with the path that failed.
    Engine::Transform& Find(const std::string& path) {
        Engine::Transform* found = Panel().GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) {
        return *Find(path).GetSceneObject().GetComponent<T>();
    }
    Engine::UIText& Title() { return Get<Engine::UIText>("Canvas/Card/LevelTitle"); }

    std::optional<SettingsPanelScene> scene;
};

TEST_F(IngameSettingsPanelControllerTest, ShowsTheLevelTitleAndTheSwitchesAsTheirManagersHoldThem) {
    // SetUp has already booted with default settings, so that scene is dropped before one with
    // other stored values is built.
    scene.reset();
    // The one false value among the switches checked below shows as the sound switch being off.
    Boot(StoredSettings{false, true, true, true});

    Show();

    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_TRUE(Title().GetSceneObject().ActiveSelf());
    EXPECT_EQ(Title().Text(), "Level 12");
    const struct {
        const char* name;
        SettingsToggleButtonState expected;
    } cases[] = {{"SoundToggle", SettingsToggleButtonState::Off},
                 {"MusicToggle", SettingsToggleButtonState::On},
                 {"HapticToggle", SettingsToggleButtonState::On}};
    for (const auto& c : cases) {
        // Each switch sits in a row named after it: SoundToggle gives
        // "Canvas/Card/SoundToggleRow/SoundToggle".
        const std::string path = std::string("Canvas/Card/") + c.name + "Row/" + c.name;
        EXPECT_EQ(Get<SettingsToggleButton>(path).State(), c.expected) << c.name;
    }
    // This panel has no row for notifications at all, rather than a hidden one.
    EXPECT_EQ(Panel().GetTransform().Find("Canvas/Card/NotificationToggleRow"), nullptr);
}

TEST_F(IngameSettingsPanelControllerTest, TheTitleFollowsTheSelectedLanguage) {
    Show();

    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("de"));
    scene->Run(0.1);

    // German uses the same word as English, so this line alone cannot show that the title was
    // refreshed; the Spanish text below does.
    EXPECT_EQ(Title().Text(), "Level 12");
    Engine::Localization::SetSelectedLocale(*Engine::Locale::Find("es"));
    scene->Run(0.1);
    EXPECT_EQ(Title().Text(), "Nivel 12");
}

TEST_F(IngameSettingsPanelControllerTest, TheCloseButtonTakesTouchesOnlyOnceThePanelHasOpened) {
    Engine::Button& close = Get<Engine::Button>("Canvas/Card/Header/CloseButton");

    // Show is called on the panel itself because the helper would run past the opening, the very
    // time in which the button must refuse touches.
    Panel().Show();
    EXPECT_FALSE(close.Interactable());
    scene->Run(0.5);

    EXPECT_TRUE(close.Interactable());
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;
    scene->TapOn(Panel(), "Canvas/Card/Header/CloseButton");
    scene->Run(0.5);
    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_GE(clicks.count, 1);
}

TEST_F(IngameSettingsPanelControllerTest, ATouchGoingDownOnTheDimAreaClosesWithTheClickCueAtOnce) {
    Show();
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;

    // Beside the card, above it.
    Engine::InputSource::TouchDown(FINGER, {540.0f, 1860.0f});
    scene->engine.Frame();

    // One frame after the touch went down, with the finger still on the screen, the cue has
    // already sounded.
    EXPECT_EQ(clicks.count, 1) << "no waiting for the touch to end";
    scene->Run(0.5);
    EXPECT_FALSE(Panel().IsVisible());
    // Lifting the finger after the panel has closed must not sound a second cue.
    Engine::InputSource::TouchUp(FINGER, {540.0f, 1860.0f});
    scene->engine.Frame();
    EXPECT_EQ(clicks.count, 1);
}

TEST_F(IngameSettingsPanelControllerTest, TheCloseRequestClosesTheOpenPanelAndIsAnsweredOnlyWhileItIsOpen) {
    Show();
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;

    // The request takes the same way out as a tap, with one click cue and the closing animation.
    RequestBus::Request(IngameSettingsPanelCloseRequest{});
    scene->Run(0.5);

    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_EQ(clicks.count, 1);
    // With nobody registered to answer, the request throws, so closing must have removed the
    // panel's handler.
    EXPECT_THROW(RequestBus::Request(IngameSettingsPanelCloseRequest{}), std::logic_error)
        << "a closed panel no longer answers";

    // The handler belongs to a showing and not to the panel's lifetime, so opening again must
    // register it anew.
    Show();
    RequestBus::Request(IngameSettingsPanelCloseRequest{});
    scene->Run(0.5);
    EXPECT_FALSE(Panel().IsVisible()) << "a second showing answers again";
}

TEST_F(IngameSettingsPanelControllerTest, UnloadingTheLevelHidesThePanelAtOnce) {
    Show();

    GameplayEvents::Raise(LevelUnloadedEvent{});

    // Checked without stepping a frame: the object itself is switched off at once, with no closing
    // animation to wait for.
    EXPECT_FALSE(Panel().GetSceneObject().ActiveSelf());
}

TEST_F(IngameSettingsPanelControllerTest, TheShopButtonClosesThePanelWithTheClickCueAndOpensTheFullShop) {
    Show();
    EventCounter<SoundEventContainer::UIButtonClickedEvent> clicks;

    scene->TapOn(Panel(), "Canvas/Card/ShopButton");
    scene->Run(0.5);

    EXPECT_FALSE(Panel().IsVisible());
    EXPECT_GE(clicks.count, 1);
    // The shop is fetched after the tap and must already be visible, so it was the button that
    // opened it and not this call.
    Plumwick::IAPPanelController* shop = scene->Await(scene->manager->IAPPanelController());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(shop->IsOnFullShop());
}

TEST_F(IngameSettingsPanelControllerTest, TheLevelMenuButtonOpensTheLevelMenuOverTheOpenPanel) {
    Show();

    scene->TapOn(Panel(), "Canvas/Card/LevelMenuButton");
    scene->Run(0.5);

    Plumwick::LevelMenuPanelController* menu = scene->Await(scene->manager->LevelMenuPanelController());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->IsVisible());
    // Unlike the shop button, this one leaves the settings panel open underneath.
    EXPECT_TRUE(Panel().IsVisible());
}

TEST_F(IngameSettingsPanelControllerTest, TheHomeButtonLeavesTheLevelForTheHomeScreen) {
    // The registration can outlive this test, so it is made only if the name is not taken yet, as
    // when tests are repeated in one process.
    if (!Engine::SceneManager::IsRegistered(LEVEL_SCENE)) {
        Engine::SceneManager::RegisterScene(91, LEVEL_SCENE,
                                            [](Engine::Scene&) { Engine::SceneObject::Create("LevelRoot"); });
    }
    Plumwick::HomeLayoutController* home = scene->Await(scene->manager->HomeLayoutController());
    Plumwick::GameplayLayoutController* gameplay = scene->Await(scene->manager->GameplayLayoutController());
    // A level scene has to be loaded and the gameplay layout reached first; otherwise there would
    // be nothing for the home button to unload or leave.
    ASSERT_NE(scene->Await(Plumwick::Levels::SceneTransitionManager::LoadSceneAsync(LEVEL_SCENE)), nullptr);
    scene->Await(home->NavigateToAsync(gameplay));
    Show();

    scene->TapOn(Panel(), "Canvas/Card/HomeButton");
    // Runs longer than the other tests do, since the level is unloaded and the home screen entered
    // in this time.
    scene->Run(1.0);

    // A null result means that the level scene is no longer loaded.
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(LEVEL_SCENE), nullptr);
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(Panel().GetSceneObject().ActiveSelf()) << "the level's unloading hid the panel";
}

// A string table without the title's word.
class IngameSettingsPanelWithoutTitleText : public IngameSettingsPanelControllerTest {
protected:
    // Does not call the base SetUp, which would boot at once: the table and the folder override
    // must be in place before localization loads. The table holds a single entry, and not the one
    // the title needs.
    void SetUp() override {
        const std::filesystem::path table = _folder.Path() / "GeneralStringTable";
        std::filesystem::create_directories(table);
        std::ofstream(table / "en.json") << R"({"Settings_title": "Settings"})";
        Engine::Localization::TablesFolder();  // registers the folder setting
        // Works only on a setting that is already registered, hence the call before it whose
        // result is not used.
        Engine::Settings::Override(Engine::Localization::FOLDER_SETTING, _folder.Path().string());
        Boot();
    }
    // The scene goes first because it uses the localization, which then drops the reduced table.
    // Without the last two steps later tests would go on with this folder.
    void TearDown() override {
        scene.reset();
        Engine::Localization::ResetForTests();
        Engine::Settings::ClearOverrides();
    }

    // As a member it outlasts TearDown, so the folder is still there while the scene and the
    // localization shut down.
    Plumwick::Testing::TemporaryFolder _folder;
};

TEST_F(IngameSettingsPanelWithoutTitleText, ShowsNoLevelTitle) {
    Show();

    EXPECT_TRUE(Panel().IsVisible());
    // The panel still opens; just the title's object is switched off, so no empty or half-built
    // text is shown.
    EXPECT_FALSE(Title().GetSceneObject().ActiveSelf());
}

}  // namespace
