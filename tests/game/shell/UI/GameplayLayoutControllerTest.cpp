/*
 * Checks the in-level layout: the order in which it initialises its parts, its level label, the
 * tagged hint button, its place on the navigation stack and which touches it takes. The fixture
 * awaits the layout but does not show it, so tests that need it on screen call Show first.
 * Failures and initialisation order are read from a log sink that must exist before the action it
 * is to record.
 */
#include "game/shell/UI/Layouts/GameplayLayoutController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "game/common/UI/UIManager.h"
#include "game/shell/UI/MenuButton.h"
#include "game/shell/UI/MenuButtonController.h"
#include "game/shell/UI/Panels/IngameSettingsPanelController.h"
#include "tests/game/shell/UI/ShellScreensScene.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using namespace Plumwick;
using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::GameUI::ShellScreensScene;

class GameplayLayoutControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        gameplay = scene.Await(scene.manager->GameplayLayoutController());
        ASSERT_NE(gameplay, nullptr);
    }

    // The extra frame lets the freshly shown layout be processed once before a test taps it or
    // reads from it.
    void Show() {
        scene.Await(gameplay->SetActivationStateAsync(true));
        scene.engine.Frame();
    }

    ShellScreensScene scene;
    GameplayLayoutController* gameplay = nullptr;
};

TEST_F(GameplayLayoutControllerTest, InitInitialisesHintButtonHintPanelAndSkipPanelInOrder) {
    // Created after SetUp has fetched the layout, so what that logged stays out of the order
    // checked here.
    CapturingLogSink log;
    gameplay->Init();
    std::vector<std::string> order;
    // Lines without one of the three tags are skipped. The comparison below is exact, so a
    // controller that logs its tag twice fails the test just as a swapped order does.
    for (const std::string& line : log.Texts()) {
        for (const char* name :
             {"[HintButtonController]", "[HintPanelController]", "[SkipLevelPanelController]"}) {
            if (line.find(name) != std::string::npos) {
                order.push_back(name);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"[HintButtonController]", "[HintPanelController]",
                                               "[SkipLevelPanelController]"}));
}

TEST_F(GameplayLayoutControllerTest, InitShowsTheCurrentLevelNumber) {
    scene.levelManager->SetCurrentLevel(42);
    Show();
    gameplay->Init();
    scene.engine.Frame();
    const Engine::UIText* label = gameplay->GetTransform()
                                      .Find("Canvas/TopBar/LevelNumber/Label")
                                      ->GetSceneObject()
                                      .GetComponent<Engine::UIText>();
    ASSERT_NE(label, nullptr);
    // Looks for the digits anywhere in the text, so the wording around the number may change
    // freely.
    EXPECT_NE(label->Text().find("42"), std::string::npos) << label->Text();
}

// Levels find the hint button by its tag and light its second child; the glow stays clear and
// leaves the button's touches to the button.
TEST_F(GameplayLayoutControllerTest, TheHintButtonIsTaggedAndHoldsAClearGlowAsItsSecondChild) {
    Show();
    Engine::SceneObject* tagged = Engine::SceneObject::FindWithTag(GameplayLayoutController::HINT_BUTTON_TAG);
    ASSERT_NE(tagged, nullptr);
    // Comparing addresses proves that the tag leads to this very button and not to another object
    // of the same shape.
    EXPECT_EQ(tagged, &gameplay->GetTransform().Find("Canvas/TopBar/HintButton")->GetSceneObject());
    // Searched by the literal text and not by the constant, so a changed tag value shows up here.
    // A second object with the tag would make the lookup above ambiguous.
    EXPECT_EQ(Engine::SceneObject::FindGameObjectsWithTag("HintBtn").size(), 1u);
    ASSERT_GE(tagged->GetTransform().ChildCount(), 2);
    // Children are found by index, so putting a new child before the glow would make levels light
    // the wrong object.
    EXPECT_EQ(tagged->GetTransform().GetChild(0).GetSceneObject().Name(), "Label");
    const Engine::Image* glow =
        tagged->GetTransform().GetChild(1).GetSceneObject().GetComponent<Engine::Image>();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->GetColor().a, 0.0f);
    EXPECT_FALSE(glow->RaycastTarget());
}

TEST_F(GameplayLayoutControllerTest, TakesTheMenuButtonControllerAmongItsChildren) {
    ASSERT_NE(gameplay->MenuButtonController(), nullptr);
    EXPECT_NE(gameplay->MenuButtonController()->MenuButton(), nullptr);
}

TEST_F(GameplayLayoutControllerTest, JoinsTheNavigationStackWhileShown) {
    Show();
    EXPECT_EQ(scene.manager->ActiveLayoutController(), gameplay);
    scene.Await(gameplay->SetActivationStateAsync(false));
    // Nothing else was shown in this test, so leaving must empty the active slot.
    EXPECT_EQ(scene.manager->ActiveLayoutController(), nullptr);
}

TEST_F(GameplayLayoutControllerTest, MenuButtonOpensTheInLevelSettingsPanel) {
    Show();
    scene.TapOn(*gameplay, "Canvas/TopBar/MenuButtonController/MenuButton");
    scene.Run(0.5);
    IngameSettingsPanelController* settings =
        scene.manager->GetUIIfInstantiated<IngameSettingsPanelController>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsVisible());
}

// The layout lies over the level: away from its top bar a touch reaches what lies under it.
TEST_F(GameplayLayoutControllerTest, MiddleOfTheScreenLeavesTouchesToWhatLiesUnder) {
    int clicks = 0;
    // The home button goes up first and the gameplay layout over it, so the tap at the centre has
    // to pass through the layout to be counted.
    scene.ShowHomeWithButton(clicks);
    Show();
    scene.Tap();
    EXPECT_EQ(clicks, 1);
    // The tap tests a single point. This walk covers the layout's other active images: one that
    // takes touches must sit on a button or under one.
    for (const Engine::Image* image :
         gameplay->GetSceneObject().GetComponentsInChildren<Engine::Image>(false)) {
        if (image->RaycastTarget() && image->IsActiveAndEnabled()) {
            EXPECT_NE(image->GetSceneObject().GetComponentInParent<Engine::Button>(), nullptr)
                << image->GetSceneObject().Name() << " takes touches without being a control";
        }
    }
}

TEST_F(GameplayLayoutControllerTest, AMenuButtonWithoutUIManagerLogsTheError) {
    Show();
    CapturingLogSink log;
    // Removed once the layout is on screen, so the press is what runs into the missing manager.
    scene.services->_uiManager = nullptr;
    scene.TapOn(*gameplay, "Canvas/TopBar/MenuButtonController/MenuButton");
    scene.Run(0.2);
    EXPECT_TRUE(log.Contains("MenuButton --> OnMenuButtonClicked() --> "));
}

}  // namespace
