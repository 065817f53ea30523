/*
 * Plays animation entries on one object in a headless engine and compares its pose, alpha and
 * callback counts at chosen moments. Entries are linear and last one second unless a test says
 * otherwise, so the expected values can be worked out from the elapsed time. The trigger remembers
 * the pose it started from; the tests follow how triggering again, stopping at once, stopping
 * smoothly and disabling the object each use that origin. The list returned by Tweeners() has one
 * slot per entry, which is empty when the entry made no tracked tween.
 */
#include "core/Animations/AnimationTrigger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Animations/FadeableComponent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Plumwick::Testing::HeadlessEngine;

// Linear easing makes half the time give half the change. IsRelative is left at its default, under
// which the end value is added to the starting pose.
TweenAnimationParams Entry(AnimationType type, glm::vec3 end, float duration = 1.0f) {
    TweenAnimationParams params;
    params.AnimationTypo = type;
    params.endValueV3 = end;
    params.Duration = duration;
    params.EaseType = Engine::Ease::Linear;
    return params;
}

void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class AnimationTriggerTest : public ::testing::Test {
protected:
    AnimationTriggerTest() : object(Engine::SceneObject::Create("Animated")) {
        // Starts away from zero, so a relative move and an absolute one end in different places.
        object.GetTransform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        trigger = &object.AddComponent<AnimationTrigger>();
    }

    Engine::Transform& T() { return object.GetTransform(); }

    // Members are constructed in this order, so the engine is running before the object is created
    // in it.
    HeadlessEngine engine;
    Engine::SceneObject& object;
    AnimationTrigger* trigger = nullptr;
};

TEST_F(AnimationTriggerTest, PlaysEveryEntryRelativeToThePoseAndInstantStopRestoresIt) {
    trigger->animationParams = {Entry(AnimationType::LocalMove, {2.0f, 0.0f, 0.0f}),
                                Entry(AnimationType::Scale, {1.0f, 1.0f, 0.0f}),
                                Entry(AnimationType::LocalRotate, {0.0f, 0.0f, 90.0f})};
    trigger->TriggerAnimation();
    engine.RunFor(0.5);
    // Halfway through, x is 1 + 0.5 * 2 = 2 and the scale is 1 + 0.5 * 1 = 1.5. The z scale stays
    // 1 because its end value is 0.
    ExpectVec3Near(T().LocalPosition(), {2.0f, 1.0f, 0.0f});
    ExpectVec3Near(T().LocalScale(), {1.5f, 1.5f, 1.0f});
    EXPECT_NEAR(T().LocalEulerAngles().z, 45.0f, 1e-2f);

    // False asks for an instant stop: the pose is back before another frame runs.
    trigger->StopAnimation(false);
    ExpectVec3Near(T().LocalPosition(), {1.0f, 1.0f, 0.0f});
    ExpectVec3Near(T().LocalScale(), {1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(T().LocalEulerAngles().z, 0.0f, 1e-2f);
    // Time goes on to show that no tween is left to move the object again.
    engine.RunFor(0.5);
    SCOPED_TRACE("the tweens were killed");
    ExpectVec3Near(T().LocalPosition(), {1.0f, 1.0f, 0.0f});
    ASSERT_TRUE(trigger->Tweeners().has_value());
    EXPECT_EQ(trigger->Tweeners()->size(), 3u) << "an instant stop keeps the slots";
}

TEST_F(AnimationTriggerTest, TriggeringAgainSnapsBackToTheFirstOriginSoRepeatsDoNotDrift) {
    trigger->animationParams = {Entry(AnimationType::LocalMove, {2.0f, 0.0f, 0.0f})};
    trigger->TriggerAnimation();
    engine.RunFor(0.5);
    // Without the snap back this run would start at x = 2 and end at 4 instead of 3.
    trigger->TriggerAnimation();
    ExpectVec3Near(T().LocalPosition(), {1.0f, 1.0f, 0.0f});
    ExpectVec3Near(trigger->OriginPosition(), {1.0f, 1.0f, 0.0f});
    engine.RunFor(1.0);
    // A triggered animation that simply ends stays at its end value; nothing returns it to the
    // origin.
    ExpectVec3Near(T().LocalPosition(), {3.0f, 1.0f, 0.0f});
}

TEST_F(AnimationTriggerTest, AJumpIsUntrackedSoTheNextTriggerStartsFromWhereItLeftTheObject) {
    TweenAnimationParams jump = Entry(AnimationType::LocalJump, {4.0f, 0.0f, 0.0f});
    trigger->animationParams = {jump};
    trigger->TriggerAnimation();
    ASSERT_TRUE(trigger->Tweeners().has_value());
    // The slot is there but empty, so the trigger has no tween to restore from and takes the
    // current position as its new origin.
    EXPECT_FALSE(trigger->Tweeners()->front().has_value());
    engine.RunFor(0.5);
    const glm::vec3 midJump = T().LocalPosition();
    // Makes sure the object has really left x = 1; otherwise the last check would pass with the
    // old origin too.
    ASSERT_GT(midJump.x, 1.5f);
    trigger->TriggerAnimation();
    ExpectVec3Near(trigger->OriginPosition(), midJump);
}

TEST_F(AnimationTriggerTest, CompletionCallbacksRunOnlyWhenTheLastEntryMadeATrackedTween) {
    struct Case {
        const char* name;
        AnimationType last;
        int completions;
    };
    // The first entry is a tracked scale in each row, so the zeros show that it can't stand in for
    // the last one. The fade makes no tween because this object has nothing that can fade.
    const Case cases[] = {
        {"move", AnimationType::LocalMove, 1},
        {"none", AnimationType::None, 0},
        {"jump", AnimationType::LocalJump, 0},
        {"fade with nothing to fade", AnimationType::Fade, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The callbacks capture these counters by reference, so the animation has to finish within
        // the row: 0.5 + 0.6 s and one more frame cover its single second.
        int completions = 0;
        int steps = 0;
        trigger->TriggerAnimation(
            std::vector<TweenAnimationParams>{Entry(AnimationType::Scale, {1.0f, 1.0f, 1.0f}),
                                              Entry(c.last, {1.0f, 0.0f, 0.0f})},
            [&] { ++completions; }, [&] { ++steps; });
        engine.RunFor(0.5);
        engine.RunFor(0.6);
        engine.Frame();
        EXPECT_EQ(completions, c.completions);
        // One cycle is played, so the second callback runs as often as the first.
        EXPECT_EQ(steps, c.completions);
        EXPECT_EQ(trigger->animationParams.size(), 2u) << "the given list stays the trigger's";
    }
}

TEST_F(AnimationTriggerTest, NegativeLoopsRunForeverAndZeroOrOnePlayOnce) {
    struct Case {
        int loops;
        bool activeAfterThreeSeconds;
    };
    const Case cases[] = {{-1, true}, {0, false}, {1, false}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loops);
        TweenAnimationParams params = Entry(AnimationType::LocalMove, {1.0f, 0.0f, 0.0f});
        params.loops = c.loops;
        trigger->animationParams = {params};
        trigger->TriggerAnimation();
        // A copy of the handle, so the same tween can be asked again after it has ended.
        const Engine::Tween tween = *trigger->Tweeners()->front();
        // Just past the end of the first one-second cycle. With two loops the tween is still
        // active here but has ended by the next check, a little after 3 s.
        engine.RunFor(1.0 + 1.0 / 120.0);
        EXPECT_EQ(tween.IsActive(), c.loops < 0 || c.loops >= 2) << "after one cycle";
        engine.RunFor(2.0);
        EXPECT_EQ(tween.IsActive(), c.activeAfterThreeSeconds);
    }
}

TEST_F(AnimationTriggerTest, CallbackOverloadsRejectAnEmptyListAndUnknownTypesAreRejected) {
    // The callbacks belong to the last entry, and an empty list has none.
    EXPECT_THROW(trigger->TriggerAnimation(std::vector<TweenAnimationParams>{}, [] {}), std::out_of_range);
    // The cast makes a type that no animation exists for.
    trigger->animationParams = {Entry(static_cast<AnimationType>(42), {})};
    EXPECT_THROW(trigger->TriggerAnimation(), std::out_of_range);
}

TEST_F(AnimationTriggerTest, AnEndTransformsPositionIsCopiedIntoTheEntry) {
    Engine::SceneObject& target = Engine::SceneObject::Create("Target");
    target.GetTransform().SetPosition({5.0f, -2.0f, 0.0f});
    TweenAnimationParams params = Entry(AnimationType::Move, {});
    // With relative left on, the target's position would be added to the start and the object
    // would end at (6, -1, 0).
    params.IsRelative = false;
    params.EndValueIsTransform = true;
    params.endValueTransform = target.GetTransform();
    trigger->animationParams = {params};
    trigger->TriggerAnimation();
    // Checked before a frame runs: the copy is made during the trigger call.
    ExpectVec3Near(trigger->animationParams[0].endValueV3, {5.0f, -2.0f, 0.0f});
    engine.RunFor(1.1);
    ExpectVec3Near(T().Position(), {5.0f, -2.0f, 0.0f});
}

TEST_F(AnimationTriggerTest, StoppingATriggerThatNeverPlayedChangesNothing) {
    // Differs from the default scale, so a stop that restored an origin never recorded would show.
    T().SetLocalScale({2.0f, 2.0f, 2.0f});
    trigger->StopAnimation(false);
    trigger->StopAnimationSmoothly();
    // Leaves time for a wrongly started ease-back to become visible.
    engine.Frames(30);
    ExpectVec3Near(T().LocalScale(), {2.0f, 2.0f, 2.0f});
    ExpectVec3Near(T().LocalPosition(), {1.0f, 1.0f, 0.0f});
}

TEST_F(AnimationTriggerTest, SmoothStopEndsTheCycleThenEasesScaleRotationAndAlphaBackButNotPosition) {
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    // The alpha that the smooth stop eases back to.
    object.AddComponent<FadeableComponent>().originAlpha = 1.0f;
    TweenAnimationParams move = Entry(AnimationType::LocalMove, {2.0f, 0.0f, 0.0f});
    TweenAnimationParams grow = Entry(AnimationType::Scale, {1.0f, 1.0f, 1.0f});
    // Only this entry loops without end; the others finish by themselves after one second.
    grow.loops = -1;
    TweenAnimationParams fade = Entry(AnimationType::Fade, {});
    fade.IsRelative = false;
    fade.fadeValue = 0.0f;
    TweenAnimationParams turn = Entry(AnimationType::Rotate, {0.0f, 0.0f, 60.0f});
    trigger->animationParams = {move, grow, turn, fade};
    trigger->TriggerAnimation();
    engine.RunFor(0.5);
    trigger->StopAnimationSmoothly();
    engine.RunFor(0.4);
    // At 0.9 s the scale is about 1.9, so the stop hasn't cut the cycle short.
    EXPECT_GT(T().LocalScale().x, 1.8f) << "the running cycle goes on";
    engine.RunFor(0.2);  // the cycles end at 1 s
    // The cycles ended at 1 s and it is now 1.6 s, which is enough for the ease-back to finish.
    engine.RunFor(0.5);
    ExpectVec3Near(T().LocalScale(), {1.0f, 1.0f, 1.0f});
    EXPECT_NEAR(sprite.GetColor().a, 1.0f, 1e-4f);
    EXPECT_NEAR(T().EulerAngles().z, 0.0f, 1e-2f);
    SCOPED_TRACE("position is not restored");
    // The move ran to its end, 1 + 2 = 3, and stays there.
    ExpectVec3Near(T().LocalPosition(), {3.0f, 1.0f, 0.0f});
    // Slots follow the order of the entries, so index 1 is the growing one.
    const Engine::Tween endless = *(*trigger->Tweeners())[1];
    EXPECT_FALSE(endless.IsActive()) << "the endless loop was ended at its cycle's end";
}

TEST_F(AnimationTriggerTest, SmoothStopAfterTheAnimationEndedEasesBackAtOnce) {
    trigger->animationParams = {Entry(AnimationType::Scale, {1.0f, 1.0f, 1.0f})};
    trigger->TriggerAnimation();
    engine.RunFor(1.5);
    ExpectVec3Near(T().LocalScale(), {2.0f, 2.0f, 2.0f});
    // No cycle is left to wait for, so easing starts with this call. After 0.15 s the scale is
    // between 2 and 1, and by 0.35 s it is back at 1.
    trigger->StopAnimation(true);
    engine.RunFor(0.15);
    EXPECT_LT(T().LocalScale().x, 1.9f);
    EXPECT_GT(T().LocalScale().x, 1.1f) << "eased, not snapped";
    engine.RunFor(0.2);
    ExpectVec3Near(T().LocalScale(), {1.0f, 1.0f, 1.0f});
}

TEST_F(AnimationTriggerTest, AnAutoPlayedFiniteAnimationSnapsBackToItsOriginWhenItEnds) {
    Engine::SceneObject& auto_ = Engine::SceneObject::Create("Auto");
    // Inactive while the component is added, so the auto-play flag and the entries are in place
    // before it starts.
    auto_.SetActive(false);
    auto& autoTrigger = auto_.AddComponent<AnimationTrigger>();
    autoTrigger.autoPlayOnStart = true;
    autoTrigger.animationParams = {Entry(AnimationType::LocalMove, {0.0f, 3.0f, 0.0f})};
    auto_.SetActive(true);
    engine.RunFor(0.5);
    EXPECT_NEAR(auto_.GetTransform().LocalPosition().y, 1.5f, 1e-3f);
    // The one-second move ended along the way, and unlike a triggered one it returns to its
    // origin.
    engine.RunFor(1.0);
    ExpectVec3Near(auto_.GetTransform().LocalPosition(), {0.0f, 0.0f, 0.0f});

    autoTrigger.TriggerAnimation();
    engine.RunFor(0.5);
    // Disabled halfway, when y would be about 1.5; the origin is back without another frame.
    auto_.SetActive(false);
    SCOPED_TRACE("disabling stops at once");
    ExpectVec3Near(auto_.GetTransform().LocalPosition(), {0.0f, 0.0f, 0.0f});
}

}  // namespace
