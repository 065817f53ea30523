/*
 * Checks that a panel's animation controller starts the in or out triggers found on its children
 * and reports the end once, after the longest of them. The fixture pairs a 0.5 s move with a 0.8 s
 * canvas-group fade, so a callback tied to the shorter one would come too early. The tests step
 * engine time to just before and just after the expected end.
 */
#include "core/UIManager/PanelAnimController.h"

#include <gtest/gtest.h>

#include "core/Animations/CanvasGroupAnimationFadeInTrigger.h"
#include "core/Animations/CanvasGroupAnimationFadeOutTrigger.h"
#include "core/Animations/PanelAnimationInTrigger.h"
#include "core/Animations/PanelAnimationOutTrigger.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::HeadlessEngine;

// A panel with a 0.5 s move in and out on one child and the canvas-group fades (0.4 s delay and
// 0.4 s fade by default) on another.
class PanelAnimControllerTest : public ::testing::Test {
protected:
    PanelAnimControllerTest() : panel(Engine::SceneObject::Create("Panel")) {
        // Kept inactive while the triggers are added and configured, so that they wake with their
        // final parameters.
        panel.SetActive(false);
        group = &panel.AddComponent<Engine::CanvasGroup>();
        Engine::SceneObject& content = Engine::SceneObject::Create("Content", panel.GetTransform());
        moveIn = &content.AddComponent<PanelAnimationInTrigger>();
        moveIn->animationParams.AnimationTypo = AnimationType::LocalMove;
        moveIn->animationParams.endValueV3 = {0.0f, 100.0f, 0.0f};
        moveIn->animationParams.IsFrom = true;
        moveIn->animationParams.Delay = 0.2f;
        // The length includes the delay: 0.2 s + 0.3 s = 0.5 s, as the first test checks.
        moveIn->animationParams.Duration = 0.3f;
        auto& moveOut = content.AddComponent<PanelAnimationOutTrigger>();
        moveOut.animationParams.AnimationTypo = AnimationType::LocalMove;
        moveOut.animationParams.endValueV3 = {0.0f, -100.0f, 0.0f};
        moveOut.animationParams.Duration = 0.5f;
        Engine::SceneObject& backdrop = Engine::SceneObject::Create("Backdrop", panel.GetTransform());
        fadeIn = &backdrop.AddComponent<CanvasGroupAnimationFadeInTrigger>();
        fadeIn->canvasGroup = *group;
        backdrop.AddComponent<CanvasGroupAnimationFadeOutTrigger>().canvasGroup = *group;
        panel.SetActive(true);
        controller = &panel.AddComponent<PanelAnimController>();
    }

    HeadlessEngine engine;
    // A reference has to be bound in the initialiser list; declaring the engine first ensures it
    // exists when the panel is created there.
    Engine::SceneObject& panel;
    Engine::CanvasGroup* group = nullptr;
    PanelAnimationInTrigger* moveIn = nullptr;
    CanvasGroupAnimationFadeInTrigger* fadeIn = nullptr;
    PanelAnimController* controller = nullptr;
};

TEST_F(PanelAnimControllerTest, InCallbackComesAfterTheLongestInAnimation) {
    EXPECT_FLOAT_EQ(moveIn->GetAnimLength(), 0.5f);
    EXPECT_FLOAT_EQ(fadeIn->GetAnimLength(), 0.8f);
    int ended = 0;
    controller->PlayInAnimations([&] { ++ended; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f) << "the fade starts from its start value";
    // At 0.75 s the move has ended but the fade, 0.4 s delay + 0.4 s, has not. The next step
    // reaches 0.85 s, past its end at 0.8 s.
    engine.RunFor(0.75);
    EXPECT_EQ(ended, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(group->Alpha(), 1.0f, 1e-3f);
    // A further second shows that the callback is not repeated.
    engine.RunFor(1.0);
    EXPECT_EQ(ended, 1);
}

TEST_F(PanelAnimControllerTest, OutCallbackComesFromTheControllerAfterTheLongestOutAnimation) {
    int ended = 0;
    controller->PlayOutAnimations([&] { ++ended; });
    engine.RunFor(0.75);
    EXPECT_EQ(ended, 0) << "the canvas-group fade out never calls back itself";
    engine.RunFor(0.1);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(group->Alpha(), 0.0f, 1e-3f);
}

TEST(PanelAnimControllerEmpty, WithoutAnimationsCallsBackOnTheNextFrame) {
    HeadlessEngine engine;
    auto& controller = Engine::SceneObject::Create("Bare").AddComponent<PanelAnimController>();
    int ended = 0;
    controller.PlayInAnimations([&] { ++ended; });
    // Even with nothing to play the callback is not made inside the call, so callers can finish
    // their own work first.
    EXPECT_EQ(ended, 0);
    engine.Frame();
    EXPECT_EQ(ended, 1);
}

}  // namespace
