/*
 * Checks the tween system as a whole: stepping, loops, callbacks, delays, pausing, killing,
 * clocks, awaiting and errors. The fixture keeps a float that tweens write and a string to which
 * callbacks append letters, so one comparison shows both which callbacks ran and in what order.
 * Tests start tweens, advance the engine frame by frame and then look at the values, the letters
 * and the handles. A Tween is a handle that can outlive what it names, so many tests end by asking
 * whether it is still active. The final test boots two engines in turn and therefore does without
 * the fixture.
 */
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::SceneObject;
using Engine::Tween;
using Engine::Tweens;

constexpr float NEAR = 1e-4f;

// A float read and written by tweens, with the frames stepped in quarter seconds.
class TweensTest : public ::testing::Test {
protected:
    Engine::Tweener<float> Linear(float end = 10.0f, float duration = 1.0f) {
        // The captures point at the fixture, so a test can also change the value by hand and the
        // tween will read it when it starts.
        return Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
    void Quarter(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.25);
        }
    }

    Plumwick::Testing::HeadlessEngine engine;
    float value = 0.0f;
    std::string calls;
};

TEST_F(TweensTest, MovesOncePerFrameAndIsKilledWhenComplete) {
    const Tween tween = Linear();
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    Quarter();
    EXPECT_NEAR(value, 2.5f, NEAR);
    Quarter(2);
    EXPECT_NEAR(value, 7.5f, NEAR);
    EXPECT_TRUE(tween.IsPlaying());
    Quarter();
    EXPECT_FLOAT_EQ(value, 10.0f);
    // The last update writes the end value and kills the tween in the same frame, so no extra
    // frame is needed before the handle goes dead.
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, DefaultEaseIsOutQuad) {
    Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 10.0f, 1.0f);
    Quarter(2);
    // OutQuad at half the time is 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 5.
    EXPECT_NEAR(value, 7.5f, NEAR);
}

// One row of the loop table. The length of the expected list also decides how many frames the test
// runs, so it must cover the loops for the final activity check to mean anything.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> expectedEachQuarter;  // value after each 0.25 s frame (1 s cycles)
    bool activeAfterwards;
};

class TweenLoopsTest : public TweensTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoopsTest, FollowsTheLoopType) {
    const LoopCase& c = GetParam();
    // The type passed here overrides nothing but the looping; the ease stays linear, so each
    // quarter is a step of 2.5.
    const Tween tween = Linear().SetLoops(c.loops, c.type);
    for (size_t i = 0; i < c.expectedEachQuarter.size(); ++i) {
        Quarter();
        EXPECT_NEAR(value, c.expectedEachQuarter[i], NEAR) << "after " << (i + 1) * 0.25 << " s";
    }
    EXPECT_EQ(tween.IsActive(), c.activeAfterwards);
}

// At exactly 1 s, Restart already shows the start of the next cycle (0), while at the end of its
// last cycle it stays on 10. Yoyo and Incremental show 10 at both ends of that boundary, so there
// the value does not jump.
INSTANTIATE_TEST_SUITE_P(
    Loops, TweenLoopsTest,
    ::testing::Values(
        // Restart snaps back to the start each cycle.
        LoopCase{"Restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}, false},
        // Yoyo with two loops ends back at the start value.
        LoopCase{"Yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, false},
        // Incremental adds the change again each cycle.
        LoopCase{"Incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}, false},
        LoopCase{"Endless", -1, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0, 2.5f}, true},
        LoopCase{"ZeroPlaysOnce", 0, LoopType::Restart, {2.5f, 5, 7.5f, 10}, false}),
    [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST_F(TweensTest, CallbacksRunInOrderAndStepCompleteAtEveryLoopEnd) {
    Linear(10.0f, 0.5f)
        .SetLoops(2)
        .OnStart([this] { calls += 'S'; })
        .OnUpdate([this] { calls += 'U'; })
        .OnStepComplete([this] { calls += 'T'; })
        .OnComplete([this] { calls += 'C'; })
        .OnKill([this] { calls += 'K'; });
    // Two cycles of two frames each. The first frame gives S and U, the second U and T, the third
    // U, and the fourth U, T, C and K, so the step callback comes after the update and before
    // completion.
    Quarter(4);
    EXPECT_EQ(calls, "SUUTUUTCK");
}

TEST_F(TweensTest, StepCompleteCanBeReplacedFromInsideItself) {
    Engine::Tweener<float> tween = Linear(10.0f, 0.25f).SetLoops(3);
    // The handle is captured by copy, so the callback carries its own. It swaps itself out while
    // it is still running: this cycle logs 1 and the two that follow log 2.
    tween.OnStepComplete([this, tween] {
        calls += '1';
        tween.OnStepComplete([this] { calls += '2'; });
    });
    Quarter(3);
    EXPECT_EQ(calls, "122");
}

TEST_F(TweensTest, KillLeavesTheValueAndSkipsOnComplete) {
    const Tween tween = Linear().OnComplete([this] { calls += 'C'; }).OnKill([this] { calls += 'K'; });
    Quarter();
    tween.Kill();
    // A frame after the kill shows that the value is left at 2.5 and not written again.
    Quarter();
    EXPECT_NEAR(value, 2.5f, NEAR);
    EXPECT_EQ(calls, "K");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, KillWithCompleteAndCompleteJumpToTheEndAndRunOnCompleteOnce) {
    for (const bool viaKill : {true, false}) {
        value = 0.0f;
        // Both ways of finishing share the same expectations, so the float and the letters must be
        // reset for each round.
        calls.clear();
        const Tween tween = Linear().SetLoops(3).OnStepComplete([this] { calls += 'T'; }).OnComplete([this] {
            calls += 'C';
        });
        Quarter();
        if (viaKill) {
            tween.Kill(true);
        } else {
            tween.Complete();
        }
        // By now the tween has ended either way, so this call must do nothing; a second C would
        // show that it did.
        tween.Complete();
        Quarter();
        EXPECT_FLOAT_EQ(value, 10.0f);
        // One T for each of the three cycles, the skipped ones included, then a single C.
        EXPECT_EQ(calls, "TTTC") << (viaKill ? "Kill(true)" : "Complete");
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweensTest, CompletingAnEndlessLoopEndsItsCurrentCycle) {
    const Tween tween = Linear().SetLoops(-1, LoopType::Yoyo).OnComplete([this] { calls += 'C'; });
    Quarter(5);  // in the backward cycle
    // An endless tween has no last cycle to jump to. It finishes the one it is in, and as that one
    // runs backward, the value ends at 0 and not 10.
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_EQ(calls, "C");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, WithAutoKillOffACompletedTweenStaysAndReplays) {
    const Tween tween = Linear().SetAutoKill(false).OnComplete([this] { calls += 'C'; });
    // One frame more than the tween needs, so it must stay complete without running its callback
    // again.
    Quarter(5);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    // Puts the value back to the start at once, before the next frame. The replay then adds the
    // second C.
    tween.Restart();
    EXPECT_FLOAT_EQ(value, 0.0f);
    Quarter(2);
    EXPECT_NEAR(value, 5.0f, NEAR);
    Quarter(2);
    EXPECT_EQ(calls, "CC");
    // With auto-kill off an explicit kill is what ends the tween.
    tween.Kill();
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, RestartingFromOnCompleteKeepsTheTweenPlaying) {
    int completions = 0;
    // Declared before it is assigned so that the callback can capture it by reference. The
    // callback first runs in a frame, by which time the handle has been filled in.
    Tween tween;
    tween = Linear(10.0f, 0.5f).OnComplete([&] {
        if (++completions < 2) {
            tween.Restart();
        }
    });
    Quarter(2);
    EXPECT_TRUE(tween.IsPlaying());
    // The restart inside the callback already shows the start value, and the tween must not be
    // killed for having completed in this frame.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Quarter(2);
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, DelayWaitsOnTheTweensClockAndTheStartIsReadAfterIt) {
    const Tween tween = Linear().SetDelay(0.5f).OnStart([this] { calls += 'S'; });
    Quarter();
    value = 4.0f;  // changed during the delay: the tween starts from here
    // The second quarter uses up the delay. The start is read now, as 4, and no movement has
    // happened yet.
    Quarter();
    EXPECT_EQ(calls, "S");
    EXPECT_FLOAT_EQ(value, 4.0f);
    // Half of the way from 4 to 10 is 7.
    Quarter(2);
    EXPECT_NEAR(value, 7.0f, NEAR);
    // Reports the delay as it was set, even after it has passed.
    EXPECT_FLOAT_EQ(tween.Delay(), 0.5f);
}

TEST_F(TweensTest, PausePlayRewindAndRestart) {
    const Tween tween = Linear();
    Quarter();
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    Quarter();
    EXPECT_NEAR(value, 2.5f, NEAR);
    tween.Play();
    Quarter();
    EXPECT_NEAR(value, 5.0f, NEAR);

    // Goes back to the start and also stops there, unlike Restart below, which plays on.
    tween.Rewind();
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(tween.IsPlaying());
    Quarter();
    EXPECT_FLOAT_EQ(value, 0.0f);

    tween.Restart();
    EXPECT_TRUE(tween.IsPlaying());
    Quarter();
    EXPECT_NEAR(value, 2.5f, NEAR);
}

TEST_F(TweensTest, StopSmoothlyFinishesTheCurrentCycle) {
    const Tween tween =
        Linear().SetLoops(-1, LoopType::Yoyo).OnStepComplete([this] { calls += 'T'; }).OnComplete([this] {
            calls += 'C';
        });
    // One full cycle and a quarter of the backward one, so three quarters are left to finish.
    Quarter(5);
    tween.StopSmoothly();
    Quarter(2);
    EXPECT_TRUE(tween.IsActive());
    Quarter();
    EXPECT_FLOAT_EQ(value, 0.0f);
    // One T for the forward cycle and one for the backward cycle that was allowed to finish, then
    // the completion.
    EXPECT_EQ(calls, "TTC");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, ZeroDurationCompletesAtItsFirstUpdate) {
    const Tween tween = Linear(3.0f, 0.0f).OnComplete([this] { calls += 'C'; });
    // Even without a duration nothing is written when the tween is made; the first frame does it.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Quarter();
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_EQ(calls, "C");
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweensTest, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    // Has no update setting, so it follows the scaled clock and serves as the contrast to the next
    // one.
    Tweens::To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 1.0f);
    Tweens::To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 1.0f)
        .SetUpdate(true)
        .SetEase(Ease::Linear);
    // A delayed call ignores the time scale unless told otherwise; the false in the next one ties
    // it to scaled time.
    Tweens::DelayedCall(0.5f, [this] { calls += 'R'; });
    Tweens::DelayedCall(
        0.5f, [this] { calls += 'G'; }, false);

    Engine::Time::SetTimeScale(0.0f);
    Quarter(3);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_NEAR(unscaled, 0.75f, NEAR);
    EXPECT_EQ(calls, "R");
    Engine::Time::SetTimeScale(1.0f);
    // The scaled call has waited with its whole 0.5 s left, so two quarters at normal speed are
    // just enough.
    Quarter(2);
    EXPECT_EQ(calls, "RG");
}

TEST_F(TweensTest, PhysicsStepTweensMoveOnlyOnFixedSteps) {
    // Covers 10 in 0.1 s, so each fixed step of 0.02 s adds 2.
    Linear(10.0f, 0.1f).SetUpdate(Engine::TweenUpdateType::PhysicsStep);
    engine.Frame(0.01);  // no fixed step yet
    EXPECT_FLOAT_EQ(value, 0.0f);
    engine.Frame(0.05);  // 0.06 s: three steps of 0.02 s
    EXPECT_NEAR(value, 6.0f, NEAR);
    Engine::Time::SetTimeScale(0.0f);
    // At time scale 0 no fixed steps run, however long the frame is.
    engine.Frame(0.25);
    EXPECT_NEAR(value, 6.0f, NEAR);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweensTest, DelayedCallRunsOnceAndCanBeKilled) {
    const Tween call = Tweens::DelayedCall(0.5f, [this] { calls += 'A'; });
    const Tween cancelled = Tweens::DelayedCall(0.5f, [this] { calls += 'B'; });
    const Tween atOnce = Tweens::DelayedCall(0.0f, [this] { calls += 'Z'; });
    // Even the call with no delay waits for the next frame and does not run inside DelayedCall.
    EXPECT_EQ(calls, "");
    Quarter();
    EXPECT_EQ(calls, "Z");
    cancelled.Kill();
    // Well past the 0.5 s, so a second run of A or a run of the killed B would show in the
    // letters.
    Quarter(4);
    EXPECT_EQ(calls, "ZA");
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(atOnce.IsActive());
}

TEST_F(TweensTest, TweensMadeInACallbackFirstMoveInTheNextPass) {
    Linear(1.0f, 0.25f).OnComplete([this] {
        Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, 5.0f, 1.0f)
            .SetEase(Ease::Linear);
    });
    Quarter();
    // The new tween was made in this same frame. Had it been stepped right away, the value would
    // already be above 1.
    EXPECT_FLOAT_EQ(value, 1.0f);
    // A quarter of the way from 1 to 5 is 2.
    Quarter();
    EXPECT_NEAR(value, 2.0f, NEAR);
}

// Writes the position in each Update, competing with a tween on the same transform.
struct Writer : Engine::Component {
    void Update() override { GetTransform().SetPosition(glm::vec3(100.0f, 0.0f, 0.0f)); }
};

TEST_F(TweensTest, ATweenOverwritesAValueSetInUpdate) {
    SceneObject& object = SceneObject::Create("Written");
    object.AddComponent<Writer>();
    Engine::TransformTweens::Move(object.GetTransform(), glm::vec3(4.0f, 0.0f, 0.0f), 1.0f)
        .SetEase(Ease::Linear);
    // The start is read after Update wrote 100; each later Update is overwritten again.
    Quarter();
    // The start is 100 and the end 4, so each quarter takes off 24: 76, then 52. Reading 100 here
    // would mean that Update had the last word.
    EXPECT_NEAR(object.GetTransform().Position().x, 76.0f, NEAR);
    Quarter();
    EXPECT_NEAR(object.GetTransform().Position().x, 52.0f, NEAR);
}

TEST_F(TweensTest, TweensOfADestroyedTargetEndQuietly) {
    SceneObject& object = SceneObject::Create("Doomed");
    Engine::Transform& transform = object.GetTransform();
    const Tween move = Engine::TransformTweens::Move(transform, glm::vec3(1.0f), 1.0f)
                           .OnUpdate([this] { calls += 'U'; })
                           .OnComplete([this] { calls += 'C'; })
                           .OnKill([this] { calls += 'K'; });
    // Targets the object itself, where the move targets its transform; destroying the object must
    // silence both.
    const Tween call = Tweens::DelayedCall(0.5f, [this] { calls += 'D'; }).SetTarget(object);
    Quarter();
    EXPECT_EQ(calls, "U");
    Engine::Destroy(object);
    EXPECT_EQ(Tweens::Kill(transform, true), 1);  // a kill with completing runs nothing for it either
    // Past the end of both tweens, so a D, C or K that was still due would have been logged.
    Quarter(4);
    EXPECT_EQ(calls, "U");
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweensTest, NoCallbacksAfterTheTargetsSceneUnloads) {
    Engine::SceneManager::RegisterScene(1, "Level", [](Engine::Scene&) { SceneObject::Create("Ball"); });
    Engine::Scene& level = Engine::SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive);
    SceneObject& ball = *SceneObject::Find("Ball");
    Engine::TransformTweens::Move(ball.GetTransform(), glm::vec3(1.0f), 1.0f).OnUpdate([this] {
        calls += 'U';
    });
    // Setting a target is what ties this call to the scene; without one it would have nothing in
    // the unloaded scene to depend on.
    Tweens::DelayedCall(0.25f, [this] { calls += 'D'; }).SetTarget(ball);
    Engine::SceneManager::UnloadScene(level);
    // 2 s, longer than either tween, and no frame ran before the unload, so not even the first
    // update may be logged.
    Quarter(8);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, KillByTargetMatchesTheExactTargetOnly) {
    SceneObject& object = SceneObject::Create("Box");
    Engine::Transform& transform = object.GetTransform();
    const Tween onTransform = Engine::TransformTweens::Move(transform, glm::vec3(1.0f), 1.0f);
    const Tween onObject = Linear().SetTarget(object);
    const Tween untargeted = Tweens::DelayedCall(1.0f, [] {});
    EXPECT_TRUE(Tweens::IsTweening(transform));
    // The object and its own transform count as different targets: killing by the one must leave a
    // tween on the other alone.
    EXPECT_EQ(Tweens::Kill(object), 1);
    EXPECT_TRUE(onTransform.IsActive());
    EXPECT_FALSE(onObject.IsActive());
    EXPECT_EQ(Tweens::Kill(transform, true), 1);
    // Killing with completion puts the transform on its end value at once, without a frame.
    EXPECT_EQ(transform.Position(), glm::vec3(1.0f));
    EXPECT_FALSE(Tweens::IsTweening(transform));
    EXPECT_TRUE(untargeted.IsActive());
}

TEST_F(TweensTest, PauseByTargetHoldsTheTweenWhereItIsAndResumeGoesOnFromThere) {
    SceneObject& object = SceneObject::Create("Outline");
    const Tween tween = Linear()
                            .SetTarget(object)
                            .OnStart([this] { calls += 'S'; })
                            .OnComplete([this] { calls += 'C'; })
                            .OnKill([this] { calls += 'K'; });
    const Tween other = Linear(10.0f, 1.0f);
    Quarter();
    // The result counts the tweens that actually changed state, so repeating the call gives 0.
    EXPECT_EQ(Tweens::Pause(object), 1);
    EXPECT_EQ(Tweens::Pause(object), 0) << "already paused";
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(other.IsPlaying()) << "a tween of another target plays on";
    const float held = tween.Elapsed();
    // 2 s would have finished the tween twice over if the pause did not hold.
    Quarter(8);
    EXPECT_FLOAT_EQ(tween.Elapsed(), held);
    EXPECT_TRUE(tween.IsActive());

    EXPECT_EQ(Tweens::Resume(object), 1);
    EXPECT_EQ(Tweens::Resume(object), 0) << "already playing";
    // The elapsed time goes from the held 0.25 to 0.5, so the 2 s spent paused are not made up.
    Quarter();
    EXPECT_NEAR(tween.Elapsed(), 0.5f, NEAR);
    Quarter(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, "SCK") << "start, complete and kill run once each across the pause";
}

TEST_F(TweensTest, PauseAndResumeByTargetSkipOtherTargetsAndFinishedTweens) {
    SceneObject& object = SceneObject::Create("Outline");
    SceneObject& neighbour = SceneObject::Create("Neighbour");
    float kept = 0.0f;
    float late = 0.0f;
    const Tween neighbours = Tweens::To<float>(
        neighbour, [&] { return kept; }, [&](const float& v) { kept = v; }, 1.0f, 1.0f);
    // Completes in the first frame but stays alive, which gives the pause and resume a finished
    // tween to skip.
    const Tween done = Linear(1.0f, 0.25f).SetTarget(object).SetAutoKill(false);
    // Paused during its delay: it keeps the delay it has left.
    const Tween delayed = Tweens::To<float>(
                              object, [&] { return late; }, [&](const float& v) { late = v; }, 4.0f, 1.0f)
                              .SetEase(Ease::Linear)
                              .SetDelay(0.5f);
    // Finishes the short tween and uses half of the other's 0.5 s delay.
    Quarter();
    ASSERT_TRUE(done.IsComplete());
    EXPECT_EQ(Tweens::Pause(object), 1) << "only the delayed tween is playing";
    EXPECT_TRUE(neighbours.IsPlaying());
    Quarter(4);
    EXPECT_FLOAT_EQ(late, 0.0f);
    EXPECT_EQ(Tweens::Resume(object), 1) << "the completed tween stays as it is";
    EXPECT_TRUE(done.IsComplete());
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The first quarter is the rest of the delay and the second is a quarter of the way to 4,
    // hence 1.
    Quarter(2);
    EXPECT_NEAR(late, 1.0f, NEAR) << "the rest of the delay, then a quarter of the way";
    EXPECT_TRUE(delayed.IsPlaying());
}

TEST_F(TweensTest, KillByScene) {
    Engine::SceneManager::RegisterScene(1, "Level", [](Engine::Scene&) { SceneObject::Create("Inside"); });
    SceneObject& outside = SceneObject::Create("Outside");
    Engine::Scene& level = Engine::SceneManager::LoadScene(1, Engine::LoadSceneMode::Additive);
    const Tween inside =
        Engine::TransformTweens::Move(SceneObject::Find("Inside")->GetTransform(), glm::vec3(1.0f), 1.0f);
    const Tween kept = Engine::TransformTweens::Move(outside.GetTransform(), glm::vec3(1.0f), 1.0f);
    // The scene of a tween is that of its target, so the tween on the outside object is neither
    // counted nor killed.
    EXPECT_EQ(Tweens::Kill(level), 1);
    EXPECT_FALSE(inside.IsActive());
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(TweensTest, KillAllWithAndWithoutCompleting) {
    float other = 0.0f;
    Linear().OnComplete([this] { calls += 'C'; });
    Tweens::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 2.0f, 1.0f);
    Quarter();
    // Completing applies to both, so each float ends on its own end value and the callback runs.
    EXPECT_EQ(Tweens::KillAll(true), 2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FLOAT_EQ(other, 2.0f);
    EXPECT_EQ(calls, "C");

    // Killed before its first frame and without completing, so X must not appear.
    Linear(20.0f).OnComplete([this] { calls += 'X'; });
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(calls, "C");
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweensTest, AHandleStaysDeadWhenItsSlotIsReused) {
    const Tween first = Linear();
    first.Kill();
    Quarter();  // the slot is freed at the end of the pass
    // May be given the slot the first tween had. The old handle must still be told apart from the
    // new tween, both when asked and when it kills.
    const Tween second = Linear(5.0f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(second.IsActive());
    first.Kill();
    EXPECT_TRUE(second.IsActive());
}

// The handle is taken by value, so the coroutine keeps its own copy while suspended. The log is a
// reference and must outlive the task.
Engine::Task<> AwaitTween(Tween tween, std::string& log) {
    co_await tween.WaitForCompletionAsync();
    log += 'W';
}

TEST_F(TweensTest, AwaitingATweenResumesWhenItCompletesOrIsKilled) {
    const Tween completing = Linear(10.0f, 0.5f);
    const Tween killed = Linear(10.0f, 5.0f);
    std::string completedLog;
    std::string killedLog;
    const Engine::Task<> a = AwaitTween(completing, completedLog);
    const Engine::Task<> b = AwaitTween(killed, killedLog);
    Quarter();
    // The coroutine started when it was called but is still waiting, as the tween needs 0.5 s.
    EXPECT_EQ(completedLog, "");
    Quarter(2);
    EXPECT_EQ(completedLog, "W");
    killed.Kill();
    // Gives the waiting coroutine a frame in which to resume after the kill. A kill ends the wait
    // normally, so the task counts as successful.
    Quarter();
    EXPECT_EQ(killedLog, "W");
    EXPECT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    // An empty handle names no tween, so waiting for it is over at once.
    EXPECT_TRUE(Tween().WaitForCompletionAsync().IsCompleted());
}

TEST_F(TweensTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
    Plumwick::Testing::CapturingLogSink log;
    // Throws in each of the four frames, yet the tween reaches its completion callback.
    Linear().OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([this] { calls += 'C'; });
    Quarter(4);
    EXPECT_EQ(calls, "C");
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(TweensTest, AThrowingSetterEndsTheTweenQuietlyWithALogLine) {
    Plumwick::Testing::CapturingLogSink log;
    const Tween tween = Tweens::To<float>([] { return 0.0f; },
                                          [](const float&) { throw std::runtime_error("gone"); }, 1.0f, 1.0f)
                            .OnComplete([this] { calls += 'C'; })
                            .OnKill([this] { calls += 'K'; });
    // Unlike a throwing callback, a throwing setter ends the tween, and neither the completion nor
    // the kill callback runs.
    Quarter(5);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(log.Contains("gone"));
}

TEST_F(TweensTest, BlendableColoursAddUpWhereAPlainColourTweenOverwrites) {
    Engine::Color color{0.0f, 0.0f, 0.0f, 1.0f};
    SceneObject& item = SceneObject::Create("Item");
    auto get = [&] { return color; };
    auto set = [&](const Engine::Color& c) { color = c; };
    // Each blend adds only its own change since the last frame. From black to red is +1 on red and
    // nothing on alpha, so both tweens can share one colour without undoing each other.
    Tweens::BlendableColor(item, get, set, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Tweens::BlendableColor(item, get, set, Engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    Quarter(2);
    EXPECT_NEAR(color.r, 0.5f, NEAR);
    EXPECT_NEAR(color.b, 0.5f, NEAR);
    Quarter(2);
    EXPECT_NEAR(color.r, 1.0f, NEAR);
    EXPECT_NEAR(color.b, 1.0f, NEAR);
    EXPECT_NEAR(color.a, 1.0f, NEAR);

    Tweens::To<Engine::Color>(item, get, set, Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f)
        .SetEase(Ease::Linear);
    // Writes the whole colour after the green tween has written it in the same frame, so no trace
    // of green is left.
    Tweens::To<Engine::Color>(item, get, set, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}, 1.0f)
        .SetEase(Ease::Linear);
    Quarter(4);
    EXPECT_EQ(color, (Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}));  // the later one wins
}

TEST_F(TweensTest, FloatHandsEachValueToItsCallback) {
    std::vector<float> seen;
    Tweens::Float(0.0f, 1.0f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    // Two frames reach the end, and the third adds nothing because the tween is over. The start
    // value 0 is not handed over; the first call gets 0.5.
    Quarter(3);
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f}));
}

}  // namespace

namespace {

TEST(TweensAcrossBoots, AHandleFromAnEarlierBootNamesNoTweenOfTheNext) {
    // Declared before both engines and so destroyed after them, which keeps the captured reference
    // valid for as long as a tween could use it.
    float value = 0.0f;
    auto get = [&value] { return value; };
    auto set = [&value](const float& v) { value = v; };
    Tween earlier;
    {
        Plumwick::Testing::HeadlessEngine first;
        earlier = Tweens::To<float>(get, set, 1.0f, 1.0f);
    }
    // The first engine is gone at this point. The new tween could take the same place in a fresh
    // list as the earlier one had, and the old handle must neither report it as active nor kill
    // it.
    Plumwick::Testing::HeadlessEngine second;
    const Tween fresh = Tweens::To<float>(get, set, 2.0f, 1.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_FALSE(earlier.IsActive());
    earlier.Kill();
    EXPECT_TRUE(fresh.IsActive());
}

}  // namespace
