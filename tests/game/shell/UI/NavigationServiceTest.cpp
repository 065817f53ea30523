/*
 * Exercises the way back from a level to the home layout through the navigation service, against a
 * shell scene with a real UI manager. Each case sets up a starting state, calls BackToMainMenu,
 * runs the scene for half a second so the asynchronous work can finish, and then looks at the
 * level scene, the unload event, the layouts or the log. Two cases take away something the call
 * relies on and expect a log line instead of an exception.
 */
#include "game/shell/UI/NavigationService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/common/Events/LevelUnloadedEvent.h"
#include "game/common/UI/UIManager.h"
#include "game/levels/framework/SceneTransitionManager.h"
#include "game/shell/UI/Layouts/GameplayLayoutController.h"
#include "game/shell/UI/Layouts/HomeLayoutController.h"
#include "tests/game/shell/UI/ShellScreensScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick;
using Plumwick::GameEvents::Gameplay::LevelUnloadedEvent;
using Plumwick::Levels::SceneTransitionManager;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::GameUI::ShellScreensScene;

constexpr const char* LEVEL_SCENE = "NavigationTestLevel";

class NavigationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A later SetUp that still finds the name registered skips the second registration.
        if (!Engine::SceneManager::IsRegistered(LEVEL_SCENE)) {
            Engine::SceneManager::RegisterScene(
                90, LEVEL_SCENE, [](Engine::Scene&) { Engine::SceneObject::Create("LevelRoot"); });
        }
        home = scene.Await(scene.manager->HomeLayoutController());
        gameplay = scene.Await(scene.manager->GameplayLayoutController());
        // A fatal failure here keeps the test body from running, so the cases can use both
        // pointers without a check.
        ASSERT_NE(home, nullptr);
        ASSERT_NE(gameplay, nullptr);
    }

    // A level open as the level flow leaves it: its scene loaded, the gameplay layout shown.
    void OpenLevel() {
        Engine::Scene* level = scene.Await(SceneTransitionManager::LoadSceneAsync(LEVEL_SCENE));
        ASSERT_NE(level, nullptr);
        scene.Await(home->NavigateToAsync(gameplay));
        ASSERT_EQ(scene.manager->ActiveLayoutController(), gameplay);
    }

    ShellScreensScene scene;
    HomeLayoutController* home = nullptr;
    GameplayLayoutController* gameplay = nullptr;
};

TEST_F(NavigationServiceTest, BackToMainMenuUnloadsTheLevelAndShowsHome) {
    OpenLevel();
    // Counting starts after the level is open, so only events from the way back are counted.
    EventCounter<LevelUnloadedEvent> unloaded;
    scene.navigation->BackToMainMenu();
    scene.Run(0.5);
    EXPECT_EQ(SceneTransitionManager::LevelScene(), nullptr);
    EXPECT_EQ(Engine::SceneManager::GetSceneByName(LEVEL_SCENE), nullptr);
    EXPECT_EQ(unloaded.count, 1);
    EXPECT_FALSE(gameplay->IsVisible());
    // Gameplay has to leave the navigation stack as well; being hidden alone would not be enough.
    const auto stack = scene.manager->NavigationStack();
    EXPECT_EQ(std::count(stack.begin(), stack.end(), gameplay), 0);
    EXPECT_TRUE(home->IsVisible());
}

TEST_F(NavigationServiceTest, WithoutALevelSceneNothingIsUnloadedAndHomeStillShows) {
    // The gameplay layout is shown without loading a level scene, which leaves the service nothing
    // to unload.
    scene.Await(home->NavigateToAsync(gameplay));
    EventCounter<LevelUnloadedEvent> unloaded;
    scene.navigation->BackToMainMenu();
    scene.Run(0.5);
    EXPECT_EQ(unloaded.count, 0);
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(gameplay->IsVisible());
}

TEST_F(NavigationServiceTest, WithoutAnActiveLayoutItLogsAndMovesNothing) {
    CapturingLogSink log;
    // SetUp only fetches the controllers and navigates nowhere, so no layout is active at this
    // point.
    scene.navigation->BackToMainMenu();
    scene.Run(0.5);
    EXPECT_TRUE(log.Contains("There is no active layout!"));
    EXPECT_FALSE(home->IsVisible());
}

TEST_F(NavigationServiceTest, AMissingUIManagerIsLoggedNotThrown) {
    OpenLevel();
    CapturingLogSink log;
    // The manager goes only after the level is open: the call has to log its absence and the level
    // must still end up unloaded.
    scene.services->_uiManager = nullptr;
    scene.navigation->BackToMainMenu();
    scene.Run(0.5);
    EXPECT_TRUE(log.Contains("NavigationService: no UI manager"));
    EXPECT_EQ(SceneTransitionManager::LevelScene(), nullptr);
}

}  // namespace
