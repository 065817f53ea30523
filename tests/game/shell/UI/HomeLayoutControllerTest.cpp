/*
 * Exercises the home screen as a player would: taps on its buttons, the back key, and leaving and
 * returning. The fixture resets the process-wide managers before it awaits the layout and shows
 * it, so a test starts with home on screen. Results are read from the fake level manager's call
 * count, from counters of raised sound events and from the panels the UI manager holds. Several
 * tests guard against button handlers piling up when home is shown more than once.
 */
#include "game/shell/UI/Layouts/HomeLayoutController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiParticleEmitter.h"
#include "game/common/Events/SoundEventContainer.h"
#include "game/common/Managers/AudioManager.h"
#include "game/common/Managers/HapticManager.h"
#include "game/common/UI/UIManager.h"
#include "game/notifications/MyNotificationManager.h"
#include "game/shell/UI/Panels/DailyGiftPanelController.h"
#include "game/shell/UI/Panels/LevelMenuPanelController.h"
#include "game/shell/UI/Panels/MainSettingsPanelController.h"
#include "tests/game/shell/UI/ShellScreensScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick;
using Plumwick::GameEvents::Gameplay::SoundEventContainer;
using Plumwick::Testing::GameUI::EventCounter;
using Plumwick::Testing::GameUI::ShellScreensScene;

class HomeLayoutControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The managers' switches are process-wide: start from unread ones whatever ran before, as a
        // test program of one test does.
        AudioManager::ResetForTests();
        HapticManager::ResetForTests();
        Analytics::MyNotificationManager::ResetForTests();
        home = scene.Await(scene.manager->HomeLayoutController());
        ASSERT_NE(home, nullptr);
        scene.Await(home->SetActivationStateAsync(true));
        scene.engine.Frame();
    }

    // One press each on Play and on a panel button: one level start, one panel cue.
    void ExpectOneHandlerPerButton() {
        scene.engine.Frame();
        EventCounter<SoundEventContainer::LevelSelectPanelOpenedEvent> cues;
        scene.TapOn(*home, "Canvas/PlayPulse/PlayButton");
        scene.TapOn(*home, "Canvas/DailyGift/Button");
        scene.Run(0.5);
        EXPECT_EQ(cues.count, 1);
        EXPECT_EQ(scene.levelManager->startLatestReachedLevelCalls, 1);
    }

    ShellScreensScene scene;
    HomeLayoutController* home = nullptr;
};

TEST_F(HomeLayoutControllerTest, PlayStartsTheReachedLevelThroughTheLevelManager) {
    scene.TapOn(*home, "Canvas/PlayPulse/PlayButton");
    EXPECT_EQ(scene.levelManager->startLatestReachedLevelCalls, 1);
}

TEST_F(HomeLayoutControllerTest, PlayButtonShowsTheReachedLevel) {
    const Engine::UIText* label = home->GetTransform()
                                      .Find("Canvas/PlayPulse/PlayButton/LevelLabel")
                                      ->GetSceneObject()
                                      .GetComponent<Engine::UIText>();
    ASSERT_NE(label, nullptr);
    // The test sets no level, so the 7 comes from the state the scene starts with.
    EXPECT_NE(label->Text().find("7"), std::string::npos) << label->Text();
}

TEST_F(HomeLayoutControllerTest, NeverJoinsTheNavigationStack) {
    EXPECT_TRUE(home->IsVisible());
    // Home is visible yet absent from the stack, so these checks cannot pass merely because
    // nothing was shown.
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);
    EXPECT_TRUE(scene.manager->NavigationStack().empty());
}

// Each button that opens a panel plays the level-select cue and shows its panel.
struct PanelButtonCase {
    const char* name;
    const char* path;
    // Looks the panel up after the tap. It is a function because the panel's type is a template
    // argument and cannot be kept as plain data.
    std::function<KerboStudio::Core::UI::UIControllerBase*(UIManager&)> panel;
};

// Joins the home fixture with the parameter access that TEST_P needs, so SetUp runs afresh for
// each case.
class HomePanelButtonTest : public HomeLayoutControllerTest,
                            public ::testing::WithParamInterface<PanelButtonCase> {};

TEST_P(HomePanelButtonTest, PlaysTheLevelSelectCueAndShowsThePanel) {
    // The counter must exist before the tap, or the cue would be missed.
    EventCounter<SoundEventContainer::LevelSelectPanelOpenedEvent> cues;
    scene.TapOn(*home, GetParam().path);
    scene.Run(0.5);
    EXPECT_EQ(cues.count, 1);
    KerboStudio::Core::UI::UIControllerBase* panel = GetParam().panel(*scene.manager);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
}

// The last argument turns the case's name into the test's suffix, as in
// PlaysTheLevelSelectCueAndShowsThePanel/DailyGift. GoogleTest wants these suffixes unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, HomePanelButtonTest,
    ::testing::Values(
        PanelButtonCase{"LevelMenu", "Canvas/LevelMenu/Button",
                        [](UIManager& m) { return m.GetUIIfInstantiated<LevelMenuPanelController>(); }},
        PanelButtonCase{"Settings", "Canvas/SettingsButton",
                        [](UIManager& m) { return m.GetUIIfInstantiated<MainSettingsPanelController>(); }},
        PanelButtonCase{"DailyGift", "Canvas/DailyGift/Button",
                        [](UIManager& m) { return m.GetUIIfInstantiated<DailyGiftPanelController>(); }}),
    [](const ::testing::TestParamInfo<PanelButtonCase>& info) { return std::string(info.param.name); });

// The daily gift's card is no trap: its title and close button show, and either the close button
// or the back key closes it.
TEST_F(HomeLayoutControllerTest, TheDailyGiftPanelClosesWithItsCloseButtonAndWithTheBackKey) {
    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and so do not fit a
    // lambda that returns a pointer. The caller has to check for null itself.
    const auto open = [this] {
        scene.TapOn(*home, "Canvas/DailyGift/Button");
        scene.Run(0.5);
        DailyGiftPanelController* panel = scene.manager->GetUIIfInstantiated<DailyGiftPanelController>();
        EXPECT_NE(panel, nullptr);
        return panel;
    };
    // Fetches the stack anew on each call, so it reflects closings that happened in between.
    const auto onStack = [this](const DailyGiftPanelController* panel) {
        const auto stack = scene.manager->NavigationStack();
        return std::find(stack.begin(), stack.end(), panel) != stack.end();
    };

    DailyGiftPanelController* panel = open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsVisible());
    ASSERT_TRUE(panel->closeButton);
    // The header's own title: the panel's ready title waits for a ready gift.
    Engine::Transform* header = panel->closeButton->GetTransform().Parent();
    Engine::Transform* title = header != nullptr ? header->Find("Title") : nullptr;
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->GetSceneObject().ActiveInHierarchy());
    EXPECT_TRUE(panel->closeButton->GetSceneObject().ActiveInHierarchy());
    scene.PressBack();
    // Gives the closing time to finish before visibility and stack are read.
    scene.Run(1.0);
    EXPECT_FALSE(panel->IsVisible()) << "the back key closes it";
    EXPECT_FALSE(onStack(panel));

    // The second opening must bring back the same instance, which keeps the earlier pointer valid
    // for the close button part.
    ASSERT_EQ(open(), panel);
    ASSERT_TRUE(panel->IsVisible());
    scene.Tap(ShellScreensScene::CentreOf(panel->closeButton->GetTransform()));
    scene.Run(1.0);
    EXPECT_FALSE(panel->IsVisible()) << "its close button closes it";
    EXPECT_FALSE(onStack(panel));
}

TEST_F(HomeLayoutControllerTest, LeavingAndComingBackKeepsOneHandlerPerButton) {
    // If showing added a handler without leaving removing it, three rounds on top of SetUp's
    // showing would make four per button.
    for (int i = 0; i < 3; ++i) {
        scene.Await(home->SetActivationStateAsync(false));
        scene.Await(home->SetActivationStateAsync(true));
    }
    ExpectOneHandlerPerButton();
}

TEST_F(HomeLayoutControllerTest, ShowingAgainWithoutLeavingKeepsOneHandlerPerButton) {
    // SetUp has already shown home, so this is a second showing with no hiding between.
    scene.Await(home->SetActivationStateAsync(true));
    ExpectOneHandlerPerButton();
}

TEST_F(HomeLayoutControllerTest, HiddenHomeTakesNoPresses) {
    home->HideLayout();
    scene.Run(0.5);
    EXPECT_FALSE(home->IsVisible());
    // Taps the place on screen where the button lies, once hiding has had half a second to finish.
    scene.Tap(ShellScreensScene::CentreOf(*home->GetTransform().Find("Canvas/PlayPulse/PlayButton")));
    EXPECT_EQ(scene.levelManager->startLatestReachedLevelCalls, 0);
}

TEST_F(HomeLayoutControllerTest, AFailedPanelRequestIsLoggedNotThrown) {
    Plumwick::Testing::CapturingLogSink log;
    scene.services->_uiManager = nullptr;
    EventCounter<SoundEventContainer::LevelSelectPanelOpenedEvent> cues;
    scene.TapOn(*home, "Canvas/LevelMenu/Button");
    scene.Run(0.2);
    // The cue sounds even though the panel request fails.
    EXPECT_EQ(cues.count, 1);
    EXPECT_TRUE(log.Contains("the UI manager is not available"));
}

// The coin counter's burst waits for a reward: left to play by itself it streams specks over the
// coin from the first frame.
TEST_F(HomeLayoutControllerTest, TheCoinCounterBurstIsIdleUntilACoinReward) {
    Engine::Transform* burst = home->GetTransform().Find("Canvas/CoinCounter/Coin/CoinBurst");
    ASSERT_NE(burst, nullptr);
    const auto* emitter = burst->GetSceneObject().GetComponent<Engine::UiParticleEmitter>();
    ASSERT_NE(emitter, nullptr);
    // Sixty frames give a burst that starts by itself time to emit something. The particle count
    // also catches specks left over from an emitter that has already stopped.
    scene.engine.Frames(60);
    EXPECT_FALSE(emitter->IsPlaying());
    EXPECT_EQ(emitter->ParticleCount(), 0);
}

}  // namespace
