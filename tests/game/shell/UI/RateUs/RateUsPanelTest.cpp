/*
 * Checks a rate-us panel assembled from bare components, apart from the popup that normally
 * prompts. Choosing a star enables the rate button and fades in the submit view; submitting then
 * either closes the panel or stores the rated mark, depending on the star. The tests read the
 * panel's fields, the button view and the monetization record directly after stepping frames.
 */
#include "game/shell/UI/RateUs/RateUsPanel.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/UI/RateUs/RateUsSubmitButton.h"
#include "tests/game/shell/UI/RateUs/RateUsScene.h"

namespace {

using Plumwick::RateUsPanel;
using Plumwick::RateUsSubmitButton;

// A panel made by hand, as a screen would hold it: two buttons and the submit view.
class RateUsPanelTest : public Plumwick::Testing::RateUs::RateUsScene {
protected:
    void SetUp() override {
        RateUsScene::SetUp();
        Engine::SceneObject& object = Engine::SceneObject::Create("RateUsPanel");
        // The object stays inactive until the fields are filled, so whatever runs on activation
        // finds its buttons and submit view; Initialize comes last because it resets those parts.
        object.SetActive(false);
        panel = &object.AddComponent<RateUsPanel>();
        panel->CloseButton = &Child("CloseButton").AddComponent<Engine::Button>();
        panel->RateUsButton = &Child("RateUsButton").AddComponent<Engine::Button>();
        Engine::SceneObject& view = Child("SubmitView");
        submit = &view.AddComponent<RateUsSubmitButton>();
        submit->buttonViewGroup = &view.AddComponent<Engine::CanvasGroup>();
        panel->rateUsSubmitButton = submit;
        effect = &Child("Glow");
        submit->buttonEffects.emplace_back(effect);
        object.SetActive(true);
        panel->Initialize();
    }

    // Parents the new object to the panel, so the panel must have been added before the first
    // call.
    Engine::SceneObject& Child(const char* name) {
        Engine::SceneObject& child = Engine::SceneObject::Create(name);
        child.GetTransform().SetParent(&panel->GetTransform(), false);
        return child;
    }

    // Raises the click event directly, with no touch and no hit test, then gives the reaction five
    // frames.
    void Submit() {
        panel->RateUsButton->onClick.Invoke();
        Frames(5);
    }

    RateUsPanel* panel = nullptr;
    RateUsSubmitButton* submit = nullptr;
    Engine::SceneObject* effect = nullptr;
};

TEST_F(RateUsPanelTest, InitializeResetsTheChoiceAndTheStarChoiceShowsTheButton) {
    EXPECT_EQ(panel->choosenStar, 0);
    EXPECT_FALSE(panel->RateUsButton->Interactable());
    EXPECT_FALSE(submit->IsShown());
    EXPECT_FALSE(effect->ActiveSelf());
    // The order crosses the green limit both ways: 4 is green, 2 takes the green and the glow
    // away, 5 brings them back.
    const struct {
        int star;
        bool green;
    } steps[] = {{4, true}, {2, false}, {5, true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.star);
        panel->SetChoosenStar(step.star);
        Frames(60);
        EXPECT_EQ(panel->choosenStar, step.star);
        EXPECT_TRUE(panel->RateUsButton->Interactable());
        EXPECT_FLOAT_EQ(submit->buttonViewGroup->Alpha(), 1.0f);
        EXPECT_EQ(submit->IsButtonGreen(), step.green);
        EXPECT_EQ(effect->ActiveSelf(), step.green);
    }
    // Initializing a used panel must undo the choice of 5, including the view's alpha and the
    // glow.
    panel->Initialize();
    EXPECT_EQ(panel->choosenStar, 0);
    EXPECT_FALSE(panel->RateUsButton->Interactable());
    EXPECT_FLOAT_EQ(submit->buttonViewGroup->Alpha(), 0.0f);
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(RateUsPanelTest, ALowRatingClosesAndAHighOneOnlyStoresTheMark) {
    panel->SetChoosenStar(3);
    Submit();
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf()) << "closed";
    EXPECT_FALSE(Monetization().RateUs.IsGameRated);

    // The rating of 3 deactivated the panel, so it is activated and reset before the second half
    // tries 4.
    panel->GetSceneObject().SetActive(true);
    panel->Initialize();
    panel->SetChoosenStar(4);
    Submit();
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf()) << "left open";
    EXPECT_TRUE(Monetization().RateUs.IsGameRated);
    // The stored mark is the panel's sole result here: neither a platform review nor a web page is
    // opened.
    EXPECT_TRUE(_recording->ReviewLaunches().empty());
    EXPECT_TRUE(_recording->OpenedUrls().empty());
}

TEST_F(RateUsPanelTest, TheCloseButtonClosesAndAFailedStoreIsLogged) {
    // Without the save service the mark cannot be stored; the panel logs that, stays open and can
    // still be closed.
    services->_saveManagerService = nullptr;
    panel->SetChoosenStar(5);
    Submit();
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(_log.Contains("the monetization record is not loaded"));
    panel->CloseButton->onClick.Invoke();
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
}

}  // namespace
