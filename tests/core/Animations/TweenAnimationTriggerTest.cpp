/*
 * Drives TweenAnimationTrigger and its enable-driven variant on a headless engine and reads poses
 * and alpha part way through a tween. Entry builds linear parameters, so the expected value at
 * half the duration is simply the midpoint. The tests cover what a second trigger restores, when
 * the completion callback runs, which animation types are refused and what disabling leaves
 * behind.
 */
#include "core/Animations/TweenAnimationTrigger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Animations/AutoTriggerAnimationWhenEnable.h"
#include "core/Animations/FadeableComponent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::CapturingLogSink;
using Plumwick::Testing::HeadlessEngine;

TweenAnimationParams Entry(AnimationType type, glm::vec3 end, float duration = 1.0f) {
    TweenAnimationParams params;
    params.AnimationTypo = type;
    params.endValueV3 = end;
    params.Duration = duration;
    // Linear easing is what makes the half-time checks exact: after 0.5 s of a 1 s tween, half the
    // change is done.
    params.EaseType = Engine::Ease::Linear;
    return params;
}

class TweenAnimationTriggerTest : public ::testing::Test {
protected:
    HeadlessEngine engine;
    CapturingLogSink log;
};

TEST_F(TweenAnimationTriggerTest, ReTriggerRestoresTheLocalPoseAndCompletionRunsOnce) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Panel");
    object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 10.0f});
    auto& trigger = object.AddComponent<TweenAnimationTrigger>();
    // The end value is added to the start: from 10 by 80 degrees gives 50 at half time and 90 at
    // the end. A second run that started from the current pose would finish at 130 instead.
    trigger.animationParams = Entry(AnimationType::LocalRotate, {0.0f, 0.0f, 80.0f});
    int completions = 0;
    trigger.TriggerAnimation([&] { ++completions; });
    engine.RunFor(0.5);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 50.0f, 0.1f);
    trigger.TriggerAnimation([&] { ++completions; });
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 10.0f, 1e-2f) << "back to the first origin";
    engine.RunFor(1.1);
    EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90.0f, 1e-2f);
    EXPECT_EQ(completions, 1) << "the killed first tween never completes";
}

TEST_F(TweenAnimationTriggerTest, AFadeWithoutAnImageLogsAndNeverCallsBack) {
    Engine::SceneObject& object = Engine::SceneObject::Create("NoImage");
    auto& trigger = object.AddComponent<TweenAnimationTrigger>();
    TweenAnimationParams fade = Entry(AnimationType::Fade, {});
    bool called = false;
    trigger.TriggerAnimation(fade, [&] { called = true; });
    // Runs past the one-second duration, so a late callback would also be caught.
    engine.RunFor(1.5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(trigger.Tweener().has_value());
    EXPECT_EQ(log.Count("Animation requires Image component"), 1u);
}

TEST_F(TweenAnimationTriggerTest, AFadeOfAnImageRestoresItsFadeableAlphaWhenTriggeredAgain) {
    Engine::RectTransform& rect = Engine::RectTransform::Create("Faded");
    auto& image = rect.GetSceneObject().AddComponent<Engine::Image>();
    // Differs from the alpha of 1 that the image starts with, so the restored value shows which of
    // the two was used.
    rect.GetSceneObject().AddComponent<FadeableComponent>().originAlpha = 0.8f;
    auto& trigger = rect.GetSceneObject().AddComponent<TweenAnimationTrigger>();
    TweenAnimationParams fade = Entry(AnimationType::Fade, {});
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    trigger.animationParams = fade;
    trigger.TriggerAnimation(nullptr);
    engine.RunFor(0.5);
    // The first run fades from 1 to 0, hence 0.5 at half time; only the second trigger brings in
    // 0.8.
    EXPECT_NEAR(image.Alpha(), 0.5f, 0.02f);
    trigger.TriggerAnimation(nullptr);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.8f);
}

TEST_F(TweenAnimationTriggerTest, WorldJumpsAreNotItsKinds) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Jumper");
    auto& trigger = object.AddComponent<TweenAnimationTrigger>();
    // Both types reach the trigger as ordinary parameters and are refused when played, with an
    // exception rather than a log line.
    for (const AnimationType type : {AnimationType::JumpWorld, AnimationType::JumpWorldLocal}) {
        trigger.animationParams = Entry(type, {1.0f, 0.0f, 0.0f});
        EXPECT_THROW(trigger.TriggerAnimation(nullptr), std::out_of_range);
    }
}

TEST_F(TweenAnimationTriggerTest, AutoTriggerPlaysOnEnableAndFreezesWhereItWasOnDisable) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Auto");
    object.SetActive(false);
    auto& trigger = object.AddComponent<AutoTriggerAnimationWhenEnable>();
    trigger.animationParams = Entry(AnimationType::LocalMove, {2.0f, 0.0f, 0.0f});
    object.SetActive(true);
    engine.RunFor(0.5);
    object.SetActive(false);
    // Read after the object is inactive, so the later comparison shows that no further tween step
    // moved it.
    const float frozen = object.GetTransform().LocalPosition().x;
    EXPECT_NEAR(frozen, 1.0f, 0.05f);
    engine.RunFor(1.0);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, frozen) << "killed, not restored";
}

}  // namespace
