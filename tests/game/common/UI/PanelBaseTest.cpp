/*
 * Checks how PanelBase opens and closes around its animations, also when the two overlap. A
 * CountingAnimation on the panel's object counts the plays and gives a fixed length, and the tests
 * run the engine past that length to see the end callbacks and whether the object is still active.
 * Without a PanelAnimController there is nothing to wait for, and closing is finished within the
 * call.
 */
#include "game/common/UI/PanelBase.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/UIManager/IAnimationIn.h"
#include "core/UIManager/IAnimationOut.h"
#include "core/UIManager/PanelAnimController.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/HeadlessEngine.h"

namespace {

constexpr float ANIMATION_SECONDS = 0.5f;

// The using-declaration makes the inherited ClosePanel public, so that the tests can call it.
class TestPanel final : public PanelBase {
public:
    using PanelBase::ClosePanel;
};

// An in- and out-animation of a fixed length that counts how often it was played.
class CountingAnimation final : public Engine::Component, public IAnimationIn, public IAnimationOut {
public:
    int ins = 0;
    int outs = 0;
    void AnimationIn() override { ++ins; }
    // The callback is dropped on purpose of the count: the end of closing has to come from
    // GetAnimLength and the passing of time.
    void AnimationOut(std::function<void()> /*onEnd*/) override { ++outs; }
    float GetAnimLength() const override { return ANIMATION_SECONDS; }
};

class PanelBaseTest : public ::testing::Test {
protected:
    // A panel on an active object; animated when asked.
    TestPanel& MakePanel(bool animated) {
        Engine::SceneObject& object = Engine::SceneObject::Create("Panel");
        if (animated) {
            // Animation, controller and panel are added in this order, so the later ones can find
            // the earlier ones on the object.
            animation = &object.AddComponent<CountingAnimation>();
            object.AddComponent<PanelAnimController>();
        }
        return object.AddComponent<TestPanel>();
    }

    void Run(double seconds) { engine.RunFor(seconds); }

    Plumwick::Testing::HeadlessEngine engine;
    // Not owned, and null unless MakePanel was asked for an animated panel.
    CountingAnimation* animation = nullptr;
};

TEST_F(PanelBaseTest, InitializeFormsPlayTheInAnimationsAsAsked) {
    TestPanel& panel = MakePanel(true);
    int ended = 0;
    panel.Initialize([&ended] { ++ended; });
    panel.Initialize();
    panel.Initialize(false);
    // Three calls but two plays, since `false` skips the animation. The count is right before any
    // time has passed.
    EXPECT_EQ(animation->ins, 2);
    Run(ANIMATION_SECONDS + 0.1);
    EXPECT_EQ(ended, 1);
}

TEST_F(PanelBaseTest, ClosingTwiceClosesOnce) {
    TestPanel& panel = MakePanel(true);
    panel.Initialize();
    int ended = 0;
    panel.ClosePanel([&ended] { ++ended; });
    // Comes while the first close is still running, so it starts no second animation and its
    // callback is not run.
    panel.ClosePanel([&ended] { ++ended; });
    EXPECT_EQ(animation->outs, 1);
    // The object stays active while the out-animation plays.
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
    Run(ANIMATION_SECONDS + 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
}

TEST_F(PanelBaseTest, InitializeDuringTheOutAnimationsLeavesThePanelActive) {
    TestPanel& panel = MakePanel(true);
    panel.Initialize();
    int ended = 0;
    panel.ClosePanel([&ended] { ++ended; });
    Run(ANIMATION_SECONDS * 0.5);
    // Reopened at 0.25 of 0.5 seconds. The run below passes the moment when the close would have
    // switched the object off; its callback still runs, but the panel stays.
    panel.Initialize();
    Run(ANIMATION_SECONDS + 0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(panel.GetSceneObject().ActiveSelf());
    EXPECT_FALSE(panel.IsClosing());
}

TEST_F(PanelBaseTest, WithoutAnimControllerItClosesAtOnce) {
    TestPanel& panel = MakePanel(false);
    panel.Initialize();
    int ended = 0;
    panel.ClosePanel([&ended] { ++ended; });
    // No frames are run here: the callback has to run before ClosePanel returns.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(panel.GetSceneObject().ActiveSelf());
    // Closed until the next Initialize.
    EXPECT_TRUE(panel.IsClosing());
}

}  // namespace
