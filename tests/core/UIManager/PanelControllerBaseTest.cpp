/*
 * Follows a panel from Show to Close and checks its visibility, its place on the manager's
 * navigation stack and the moment its callbacks run. Closing is a process: the panel stays on the
 * stack while its out-animations play, ignores a second Close and can be reopened by Show before
 * it ends. Panels without an animation controller take a different path with other callback rules.
 * The last tests check how the controller picks and times its animations.
 */
#include "core/UIManager/PanelControllerBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/UIManager/PanelAnimController.h"
#include "tests/core/UIManager/UIManagerTestScene.h"

namespace {

using namespace Plumwick::Testing::UIManager;

// A panel loaded through the manager; its content carries a 0.3 s in- and out-animation.
class PanelControllerBaseTest : public ::testing::Test {
protected:
    // The manager is initialised before it loads anything. The load's result is read without
    // stepping a frame, so it has to be complete at once; a failed ASSERT here keeps the test body
    // from running on a null panel.
    void SetUp() override {
        scene.manager->Init();
        panel = scene.Load<TestPanel>().Result();
        ASSERT_NE(panel, nullptr);
        animation = panel->GetSceneObject().GetComponentInChildren<CountingAnimation>();
        ASSERT_NE(animation, nullptr);
    }

    // The returned function holds the counter by reference, so the counter must live until the
    // callback has run or been dropped.
    std::function<void()> Counter(int& calls) {
        return [&calls] { ++calls; };
    }

    bool OnStack() const {
        for (UI::IBackButtonSignalReceiver* receiver : scene.manager->NavigationStack()) {
            // The stack holds interface pointers; the comparison converts the panel to that base
            // first, so it compares the same subobject.
            if (receiver == panel) {
                return true;
            }
        }
        return false;
    }

    UIManagerTestScene scene;
    TestPanel* panel = nullptr;
    CountingAnimation* animation = nullptr;
};

TEST_F(PanelControllerBaseTest, ShowPlaysTheInAnimationsAndCallsBackAfterTheLongest) {
    int ends = 0;
    panel->Show(Counter(ends));
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(scene.manager->ActivePopupController(), panel);
    EXPECT_EQ(animation->ins, 1);
    // 0.25 s is short of the 0.3 s animation and 0.32 s is just past it, which pins the callback
    // to the animation's end.
    scene.RunFor(0.25);
    EXPECT_EQ(ends, 0);
    scene.RunFor(0.07);
    EXPECT_EQ(ends, 1);
}

TEST_F(PanelControllerBaseTest, ShowWithAnimationsOffOpensWithoutThem) {
    panel->Show(false);
    scene.RunFor(0.3);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(OnStack());
    EXPECT_EQ(animation->ins, 0);
}

TEST_F(PanelControllerBaseTest, ClosePanelTwiceClosesOnceAfterTheOutAnimations) {
    panel->Show();
    scene.RunFor(0.4);
    int firstEnds = 0;
    int secondEnds = 0;
    panel->Close(Counter(firstEnds));
    // A Close during closing is dropped along with its callback: the out-animation has started
    // once and secondEnds stays 0 to the end.
    panel->Close(Counter(secondEnds));
    EXPECT_EQ(animation->outs, 1);
    scene.RunFor(0.2);
    EXPECT_TRUE(OnStack()) << "still playing its out-animations";
    EXPECT_EQ(firstEnds, 0);

    scene.RunFor(0.4);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);
    EXPECT_FALSE(OnStack());
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(panel->IsClosing()) << "closing until the next Show";
}

TEST_F(PanelControllerBaseTest, ShowDuringTheOutAnimationsKeepsThePanelOpen) {
    panel->Show();
    scene.RunFor(0.4);
    int ends = 0;
    panel->Close(Counter(ends));
    scene.RunFor(0.1);
    // Called 0.1 s into the 0.3 s out-animation. The close's end still arrives during the next 0.6
    // s and must not hide the reopened panel or take it off the stack.
    panel->Show();
    scene.RunFor(0.6);
    EXPECT_EQ(ends, 1) << "the close's own callback still runs";
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_TRUE(OnStack());
    EXPECT_FALSE(panel->IsClosing());
}

TEST_F(PanelControllerBaseTest, BackKeyClosesThePanel) {
    panel->Show();
    scene.RunFor(0.4);
    scene.PressBack();
    scene.RunFor(0.6);
    // 0.6 s leaves ample time after the key press for the 0.3 s out-animation to end before
    // visibility is checked.
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(scene.manager->ActivePopupController(), nullptr);
}

// A panel without a PanelAnimController: Show never calls back; ClosePanel calls back at once.
TEST(PanelWithoutAnimController, ShowNeverCallsBackAndCloseCallsBackAtOnce) {
    // Built by hand, not loaded, so that the panel has no PanelAnimController.
    UIManagerTestScene scene;
    Engine::RectTransform& root =
        UIManagerTestScene::Stretched("Bare Panel", scene.masterCanvas->GetTransform());
    TestPanel& panel = root.GetSceneObject().AddComponent<TestPanel>();
    UIManagerTestScene::Stretched("Canvas", root.GetTransform())
        .GetSceneObject()
        .AddComponent<Engine::Canvas>();
    panel.InitBase(scene.manager->Bridge());

    int shown = 0;
    panel.Show(std::function<void()>([&shown] { ++shown; }));
    scene.RunFor(1.0);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(panel.IsVisible());

    int closed = 0;
    panel.Close([&closed] { ++closed; });
    // No frame has been stepped since Close, so the callback and the loss of the active popup both
    // happen inside the call. Visibility is checked after a further 0.3 s.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene.manager->ActivePopupController(), nullptr);
    scene.RunFor(0.3);
    EXPECT_FALSE(panel.IsVisible());
}

TEST(PanelAnimControllerOfCountingAnimations, WithoutInAnimationsCallsBackAtTheNextFrame) {
    Plumwick::Testing::HeadlessEngine engine;
    PanelAnimController& controller =
        Engine::SceneObject::Create("Panel").AddComponent<PanelAnimController>();
    int ends = 0;
    controller.PlayInAnimations([&ends] { ++ends; });
    EXPECT_EQ(ends, 0);
    engine.Frame();
    EXPECT_EQ(ends, 1);
}

TEST(PanelAnimControllerOfCountingAnimations, WaitsForTheLongestOfItsActiveChildrensAnimations) {
    Plumwick::Testing::HeadlessEngine engine;
    Engine::SceneObject& root = Engine::SceneObject::Create("Panel");
    CountingAnimation& shortOne =
        Engine::SceneObject::Create("Short", root.GetTransform()).AddComponent<CountingAnimation>();
    shortOne.length = 0.2f;
    CountingAnimation& longOne =
        Engine::SceneObject::Create("Long", root.GetTransform()).AddComponent<CountingAnimation>();
    longOne.length = 0.5f;
    Engine::SceneObject& hidden = Engine::SceneObject::Create("Hidden", root.GetTransform());
    // An inactive child is neither played nor counted; its 5 s length would otherwise delay the
    // callback far beyond the 0.55 s stepped below.
    hidden.SetActive(false);
    CountingAnimation& inactive = hidden.AddComponent<CountingAnimation>();
    inactive.length = 5.0f;
    PanelAnimController& controller = root.AddComponent<PanelAnimController>();

    int ends = 0;
    controller.PlayOutAnimations([&ends] { ++ends; });
    EXPECT_EQ(shortOne.outs, 1);
    EXPECT_EQ(longOne.outs, 1);
    EXPECT_EQ(inactive.outs, 0);
    // 0.45 s is past the short animation at 0.2 s but before the long one at 0.5 s, so a callback
    // here would have followed the wrong child.
    engine.RunFor(0.45);
    EXPECT_EQ(ends, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(ends, 1);
}

}  // namespace
