/*
 * Builds timelines out of tweens, intervals, callbacks and other sequences, then steps them in
 * quarter seconds and compares values and callback order. A tween handed to a sequence gives up
 * its own control: the sequence starts it, moves it and kills it. The tests also cover easing,
 * loops, early completion, the death of a target inside and the errors raised when a sequence is
 * built wrongly.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Ease;
using Engine::LoopType;
using Engine::Sequence;
using Engine::Tweens;

constexpr float NEAR = 1e-4f;

// Two floats, a and b, moved by linear tweens inside sequences, in quarter-second frames.
class SequenceTest : public ::testing::Test {
protected:
    Engine::Tweener<float> TweenA(float end, float duration) { return Make(a, end, duration); }
    Engine::Tweener<float> TweenB(float end, float duration) { return Make(b, end, duration); }
    // 0.25 is exact in binary, so any number of these frames adds up without rounding error and
    // checks can sit right on a boundary in the timeline.
    void Quarter(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(0.25);
        }
    }

    Plumwick::Testing::HeadlessEngine engine;
    float a = 0.0f;
    float b = 0.0f;
    // Each callback adds a letter, so one comparison checks both how often and in what order they
    // ran.
    std::string calls;

private:
    // The lambdas keep a reference to the fixture's float. The start value is therefore whatever
    // the float holds when the tween begins, not when it is built.
    Engine::Tweener<float> Make(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](const float& v) { value = v; }, end,
                                 duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(SequenceTest, AppendPlaysOneAfterTheOtherAndJoinAlongside) {
    const Sequence sequence = Tweens::CreateSequence()
                                  .Append(TweenA(4.0f, 1.0f))
                                  .Join(TweenB(2.0f, 0.5f))
                                  .Append(TweenA(8.0f, 0.5f));
    // Join starts b together with the tween appended before it, so it adds no length: 1.0 + 0.5 =
    // 1.5.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the tweens inside move only with the sequence
    Quarter(2);
    EXPECT_NEAR(a, 2.0f, NEAR);
    EXPECT_NEAR(b, 2.0f, NEAR);
    Quarter(2);
    EXPECT_NEAR(a, 4.0f, NEAR);
    Quarter();
    // The second tween of a started when the timeline reached it, from where the first one left a.
    EXPECT_NEAR(a, 6.0f, NEAR);
    Quarter();
    EXPECT_FLOAT_EQ(a, 8.0f);
    EXPECT_FALSE(sequence.IsActive());
}

// The timeline has 0 at the start, the tween from 0.25 to 0.5, h at 0.5 and t at 0.75. The
// inserted callback lies after the last appended item and so stretches the sequence to 0.75.
TEST_F(SequenceTest, InsertIntervalsAndCallbacksKeepTheirTimes) {
    Tweens::CreateSequence()
        .AppendCallback([this] { calls += "0"; })
        .AppendInterval(0.5f)
        .AppendCallback([this] { calls += "h"; })
        .Insert(0.25f, TweenA(1.0f, 0.25f).OnComplete([this] { calls += "A"; }))
        .InsertCallback(0.75f, [this] { calls += "t"; })
        .OnComplete([this] { calls += "C"; });
    Quarter();
    EXPECT_EQ(calls, "0");
    EXPECT_FLOAT_EQ(a, 0.0f);
    Quarter();
    // Both fall at 0.5 seconds; h was added first and runs first.
    EXPECT_EQ(calls, "0hA");
    EXPECT_FLOAT_EQ(a, 1.0f);
    Quarter();
    EXPECT_EQ(calls, "0hAtC");
}

// The first tween of a fills 0 to 0.5, the inner sequence 0.5 to 1.0, the delay 1.0 to 1.25 and
// the last tween 1.25 to 1.75.
TEST_F(SequenceTest, NestedSequencesAndNestedDelays) {
    const Sequence inner = Tweens::CreateSequence().Append(TweenB(1.0f, 0.25f)).Append(TweenB(3.0f, 0.25f));
    Tweens::CreateSequence()
        .Append(TweenA(1.0f, 0.5f))
        .Append(inner)
        .Append(TweenA(2.0f, 0.5f).SetDelay(0.25f));
    Quarter(3);
    EXPECT_NEAR(b, 1.0f, NEAR);
    Quarter();
    EXPECT_NEAR(b, 3.0f, NEAR);
    Quarter();
    EXPECT_FLOAT_EQ(a, 1.0f);  // the delay became an offset in the timeline
    Quarter(2);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(SequenceTest, TheSequencesEaseBendsItsTimeline) {
    Tweens::CreateSequence().Append(TweenA(10.0f, 1.0f)).SetEase(Ease::InQuad);
    Quarter(2);
    // Halfway through, InQuad puts the timeline at 0.5 * 0.5 = 0.25 seconds, where the linear
    // tween to 10 has reached 2.5.
    EXPECT_NEAR(a, 2.5f, NEAR);
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackAndRestartLoopsRewindIt) {
    Tweens::CreateSequence()
        .Append(TweenA(4.0f, 0.5f))
        .Append(TweenA(8.0f, 0.5f))
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([this] { calls += "T"; });
    Quarter(4);
    EXPECT_FLOAT_EQ(a, 8.0f);
    // A quarter second into the way back, the second tween is half undone, between 8 and 4.
    Quarter();
    EXPECT_NEAR(a, 6.0f, NEAR);
    Quarter(3);
    EXPECT_FLOAT_EQ(a, 0.0f);
    // OnStepComplete runs at the end of each cycle, so the way back counts as a step of its own.
    EXPECT_EQ(calls, "TT");

    Tweens::CreateSequence().Append(TweenB(4.0f, 0.5f)).AppendCallback([this] { calls += "c"; }).SetLoops(3);
    Quarter(3);
    // 0.75 seconds is halfway through the second half-second cycle. Without the rewind b would
    // have stayed at 4.
    EXPECT_NEAR(b, 2.0f, NEAR);  // snapped back to the start for the second cycle
    Quarter(3);
    EXPECT_EQ(calls, "TTccc");
    EXPECT_FLOAT_EQ(b, 4.0f);
}

TEST_F(SequenceTest, KillingTheSequenceKillsWhatItHoldsWithoutTheirCallbacks) {
    const Engine::Tween held = TweenA(1.0f, 1.0f).OnKill([this] { calls += "k"; });
    const Sequence sequence = Tweens::CreateSequence().Append(held).OnKill([this] { calls += "K"; });
    held.Kill();  // a tween inside a sequence is not controlled on its own
    EXPECT_TRUE(held.IsActive());
    Quarter();
    sequence.Kill();
    EXPECT_FALSE(held.IsActive());
    // Only the sequence's own OnKill runs; the k of the held tween must not appear.
    EXPECT_EQ(calls, "K");
}

TEST_F(SequenceTest, CompleteRunsTheRemainingTimelineAndItsCallbacks) {
    const Sequence sequence = Tweens::CreateSequence()
                                  .Append(TweenA(1.0f, 1.0f))
                                  .AppendCallback([this] { calls += "c"; })
                                  .Append(TweenB(2.0f, 1.0f).OnComplete([this] { calls += "B"; }));
    Quarter();
    // Called at 0.25 of 2 seconds. The rest is played in one go and in timeline order, so c comes
    // before the B of the last tween.
    sequence.Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_EQ(calls, "cB");
}

TEST_F(SequenceTest, ADestroyedTargetInsideEndsTheWholeSequenceQuietly) {
    Engine::SceneObject& object = Engine::SceneObject::Create("Shard");
    const Sequence sequence =
        Tweens::CreateSequence()
            .Append(TweenA(1.0f, 0.5f))
            .Append(Engine::TransformTweens::Move(object.GetTransform(), glm::vec3(1.0f), 0.5f))
            .AppendCallback([this] { calls += "c"; })
            .OnComplete([this] { calls += "C"; })
            .OnKill([this] { calls += "K"; });
    Quarter();
    // The destroyed object belongs to the second tween, while the first one, on a, is still
    // playing.
    Engine::Destroy(object);
    // Reaches 1.25 seconds, past the one-second timeline, so c and C would have been added if the
    // sequence had gone on. Even OnKill stays silent.
    Quarter(4);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(calls, "");
}

// Two kinds of error are kept apart: invalid_argument when the tween handed over cannot be used,
// logic_error when the sequence itself can no longer be built on.
TEST_F(SequenceTest, BuildingIsChecked) {
    const Sequence sequence = Tweens::CreateSequence().Append(TweenA(1.0f, 1.0f));
    const Engine::Tween nested = TweenB(1.0f, 1.0f);
    // Puts the tween into another sequence first; a tween can belong to only one.
    Tweens::CreateSequence().Append(nested);
    EXPECT_THROW(sequence.Append(nested), std::invalid_argument);
    EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);
    const Engine::Tween killed = TweenB(2.0f, 1.0f);
    killed.Kill();
    EXPECT_THROW(sequence.Append(killed), std::invalid_argument);

    Quarter();
    // The sequence has started playing, so its timeline is fixed.
    EXPECT_THROW(sequence.AppendInterval(1.0f), std::logic_error);
    const Engine::Tween started = TweenB(3.0f, 1.0f);
    Quarter();
    EXPECT_THROW(Tweens::CreateSequence().Append(started), std::invalid_argument);
    // A default-constructed Sequence refers to no timeline. The tween is unusable as well, so
    // logic_error shows that the sequence is checked first.
    EXPECT_THROW(Sequence().Append(started), std::logic_error);
}

TEST_F(SequenceTest, DelayAndUnscaledUpdateApplyToTheWholeSequence) {
    Tweens::CreateSequence().Append(TweenA(1.0f, 0.5f)).SetDelay(0.5f).SetUpdate(true);
    Engine::Time::SetTimeScale(0.0f);
    Quarter(3);
    // Of 0.75 unscaled seconds the delay takes 0.5, and the remaining 0.25 is half of the tween.
    // With scaled time a would still be 0.
    EXPECT_NEAR(a, 0.5f, NEAR);
    // The time scale is set through a static call rather than on the fixture, so it is put back to
    // normal speed before the test ends.
    Engine::Time::SetTimeScale(1.0f);
}

}  // namespace
