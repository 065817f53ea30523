/*
 * Puts the coming-soon panel on screen in a headless shell scene and checks what closes it and
 * what leaves it open. The fixture awaits the panel from the UI manager, shows it and runs half a
 * second, so a test starts with it visible. The tests then raise an event or tap a button by its
 * path, run more time and read IsVisible on the panel and the screens around it.
 */
#include "game/shell/UI/Panels/ComingSoonPanelController.h"

#include <gtest/gtest.h>

#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "tests/game/shell/UI/ShellScreensScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick;
using Plumwick::GameEvents::GameplayEvents;
using Plumwick::GameEvents::Gameplay::LevelUnloadedEvent;
using Plumwick::Testing::GameUI::ShellScreensScene;

class ComingSoonPanelControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        panel = scene.Await(scene.manager->ComingSoonPanelController());
        ASSERT_NE(panel, nullptr);
        panel->Show();
        scene.Run(0.5);
        ASSERT_TRUE(panel->IsVisible());
    }

    ShellScreensScene scene;
    ComingSoonPanelController* panel = nullptr;
};

TEST_F(ComingSoonPanelControllerTest, ALevelUnloadClosesIt) {
    GameplayEvents::Raise(LevelUnloadedEvent{});
    scene.Run(0.5);
    EXPECT_FALSE(panel->IsVisible());
    // Closed, it no longer listens.
    GameplayEvents::Raise(LevelUnloadedEvent{});
    EXPECT_FALSE(panel->IsVisible());
}

TEST_F(ComingSoonPanelControllerTest, LevelMenuOpensOverTheStillOpenPanel) {
    scene.TapOn(*panel, "Canvas/Card/LevelMenuButton");
    scene.Run(0.5);
    LevelMenuPanelController* levelMenu = scene.manager->GetUIIfInstantiated<LevelMenuPanelController>();
    ASSERT_NE(levelMenu, nullptr);
    EXPECT_TRUE(levelMenu->IsVisible());
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(ComingSoonPanelControllerTest, HomeGoesBackToTheMainMenuAndCloses) {
    HomeLayoutController* home = scene.Await(scene.manager->HomeLayoutController());
    GameplayLayoutController* gameplay = scene.Await(scene.manager->GameplayLayoutController());
    // The gameplay layout is shown first, as otherwise the last check could pass without the
    // button having hidden anything.
    scene.Await(gameplay->SetActivationStateAsync(true));
    scene.TapOn(*panel, "Canvas/Card/HomeButton");
    scene.Run(0.5);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(gameplay->IsVisible());
}

TEST_F(ComingSoonPanelControllerTest, AFailedLevelMenuRequestIsLogged) {
    Plumwick::Testing::CapturingLogSink log;
    // Cleared after SetUp has the panel on screen, so it is the button's own request that meets
    // the missing manager. The failure must end up in the log and leave the panel open.
    scene.services->_uiManager = nullptr;
    scene.TapOn(*panel, "Canvas/Card/LevelMenuButton");
    scene.Run(0.2);
    EXPECT_TRUE(log.Contains("ComingSoonPanelController --> OnLevelMenuButtonClicked() --> "));
    EXPECT_TRUE(panel->IsVisible());
}

}  // namespace
