/*
 * Checks when coroutines hosted by a scene component run, wait and stop. StartCoroutine runs a
 * routine up to its first wait, and each engine frame then resumes those whose wait is over. Many
 * tests use Record, which notes one step before its wait and one after, so a size of 1 means
 * waiting or stopped and 2 means finished. Frame lengths are given by the tests, so expected frame
 * counts follow from arithmetic and not from real time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using Engine::Component;
using Engine::Routine;
using Engine::SceneObject;
namespace Wait = Engine::Wait;

// Adds nothing to Component; it only gives the routines an owner.
struct Host : Component {};

class RoutineTest : public ::testing::Test {
protected:
    Host& MakeHost(const char* name = "Host") { return SceneObject::Create(name).AddComponent<Host>(); }
    Plumwick::Testing::HeadlessEngine engine;
    std::vector<std::string> steps;
};

// The vector is held by reference and must outlive the routine, while the wait is held by value
// and may be a temporary. Calling Record runs none of its body; "begin" appears only when a host
// starts the routine.
Routine Record(std::vector<std::string>& steps, Wait::Instruction wait) {
    steps.push_back("begin");
    co_yield std::move(wait);
    steps.push_back("end");
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
    auto& host = MakeHost();
    const auto handle = host.StartCoroutine(Record(steps, Wait::NextFrame()));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    EXPECT_TRUE(handle.IsRunning());
    engine.Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, WaitsResumeOnTheFrameTheirConditionHolds) {
    struct Case {
        const char* name;
        Wait::Instruction wait;
        // Timed waits follow from the frame length: 0.5 s at 60 frames per second is 30 frames. A
        // wait of zero seconds still costs one frame, the same as NextFrame.
        int framesToEnd;  // at 1/60 s frames
    };
    const Case cases[] = {
        {"next frame", Wait::NextFrame(), 1},
        {"three frames", Wait::Frames(3), 3},
        {"zero seconds", Wait::Seconds(0), 1},
        {"half a second", Wait::Seconds(0.5f), 30},
        {"realtime half second", Wait::Realtime(0.5f), 30},
    };
    for (const auto& c : cases) {
        steps.clear();
        auto& host = MakeHost(c.name);
        host.StartCoroutine(Record(steps, c.wait));
        int frames = 0;
        // The limit lies well above the longest expected wait of 30 frames, so a wait that never
        // ends fails the check instead of hanging.
        while (steps.size() < 2 && frames < 100) {
            engine.Frame();
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToEnd) << c.name;
    }
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    auto& host = MakeHost();
    std::vector<std::string> scaled;
    std::vector<std::string> real;
    host.StartCoroutine(Record(scaled, Wait::Seconds(0.1f)));
    host.StartCoroutine(Record(real, Wait::Realtime(0.1f)));
    Engine::Time::SetTimeScale(0);
    // One second passes in real time but none in scaled time, so only the realtime wait of 0.1 s
    // can end here.
    engine.RunFor(1.0);
    EXPECT_EQ(scaled.size(), 1u);
    EXPECT_EQ(real.size(), 2u);
    Engine::Time::SetTimeScale(1);
    engine.RunFor(0.2);
    EXPECT_EQ(scaled.size(), 2u);
}

TEST_F(RoutineTest, UntilChecksFromTheNextFrame) {
    auto& host = MakeHost();
    // The condition already holds when the routine starts, yet the start call must not run past
    // the wait.
    bool ready = true;
    host.StartCoroutine(Record(steps, Wait::Until([&] { return ready; })));
    EXPECT_EQ(steps.size(), 1u);
    engine.Frame();
    EXPECT_EQ(steps.size(), 2u);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndItsParentResumesWhenItEnds) {
    auto inner = [](std::vector<std::string>& s) -> Routine {
        s.push_back("inner begin");
        co_yield Wait::NextFrame();
        s.push_back("inner end");
    };
    // Reaches inner through a captured reference, so both lambdas must stay alive until the
    // routine has made that call.
    auto outer = [&inner](std::vector<std::string>& s) -> Routine {
        s.push_back("outer begin");
        co_yield inner(s);
        s.push_back("outer end");
    };
    auto& host = MakeHost();
    host.StartCoroutine(outer(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begin", "inner begin"}));
    // One frame finishes both: the parent resumes in the frame in which the nested routine ends,
    // without a frame of its own.
    engine.Frame();
    EXPECT_EQ(steps, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepWaits) {
    auto& host = MakeHost();
    std::vector<std::string> endOfFrame;
    std::vector<std::string> fixed;
    host.StartCoroutine(Record(endOfFrame, Wait::EndOfFrame()));
    host.StartCoroutine(Record(fixed, Wait::FixedUpdate()));
    engine.Frame(0.01);  // no fixed step yet
    EXPECT_EQ(endOfFrame.size(), 2u);
    EXPECT_EQ(fixed.size(), 1u);
    // Together the two frames make 0.02 s, which is enough for a fixed step where 0.01 s was not.
    engine.Frame(0.01);
    EXPECT_EQ(fixed.size(), 2u);
}

TEST_F(RoutineTest, DeactivatingTheHostObjectStopsForGoodButDisablingTheComponentDoesNot) {
    auto& host = MakeHost();
    std::vector<std::string> kept;
    host.StartCoroutine(Record(kept, Wait::Frames(2)));
    host.SetEnabled(false);
    engine.Frames(2);
    EXPECT_EQ(kept.size(), 2u);

    host.SetEnabled(true);
    host.StartCoroutine(Record(steps, Wait::Frames(2)));
    // No frame runs between the two calls, so deactivation itself must stop the routine, and
    // reactivation must not bring it back.
    host.GetSceneObject().SetActive(false);
    host.GetSceneObject().SetActive(true);
    engine.Frames(5);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RoutineTest, DestroyingTheHostStopsItsRoutines) {
    auto& host = MakeHost();
    host.StartCoroutine(Record(steps, Wait::NextFrame()));
    Engine::Destroy(host.GetSceneObject());
    // The wait would be over on the first of these frames, so a size of 1 shows the routine was
    // never resumed.
    engine.Frames(2);
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectStartsNothing) {
    Plumwick::Testing::CapturingLogSink log;
    auto& host = MakeHost("Sleeper");
    host.GetSceneObject().SetActive(false);
    const auto handle = host.StartCoroutine(Record(steps, Wait::NextFrame()));
    // The handle is empty, and the empty list below shows that not even the first step ran.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(steps.empty());
    // The message is compared in full, so a change to its wording has to be made here as well.
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              (std::vector<std::string>{
                  "Coroutine couldn't be started because the the game object 'Sleeper' is inactive!"}));
}

TEST_F(RoutineTest, OnlyTheHostStopsItsRoutine) {
    auto& host = MakeHost("A");
    auto& stranger = MakeHost("B");
    const auto handle = host.StartCoroutine(Record(steps, Wait::NextFrame()));
    // A handle passed to a component that doesn't host the routine is ignored.
    stranger.StopCoroutine(handle);
    EXPECT_TRUE(handle.IsRunning());
    host.StopCoroutine(handle);
    EXPECT_FALSE(handle.IsRunning());
    engine.Frame();
    EXPECT_EQ(steps.size(), 1u);
}

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStepSafely) {
    auto& host = MakeHost();
    auto selfStopping = [](Host& h, std::vector<std::string>& s) -> Routine {
        s.push_back("before");
        // Stops the routine while its own code is on the stack. Its frame has to survive until the
        // next co_yield, so "after" is still recorded, but nothing resumes it from there.
        h.GetSceneObject().SetActive(false);
        s.push_back("after");
        co_yield Wait::NextFrame();
        s.push_back("never");
    };
    host.StartCoroutine(selfStopping(host, steps));
    engine.Frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
}

TEST_F(RoutineTest, ErrorInARoutineIsLoggedAndEndsIt) {
    Plumwick::Testing::CapturingLogSink log;
    auto& host = MakeHost();
    auto failing = []() -> Routine {
        // Waiting first makes the throw happen inside engine.Frame, which must log it and not let
        // it out.
        co_yield Wait::NextFrame();
        throw std::runtime_error("routine failed");
    };
    const auto handle = host.StartCoroutine(failing());
    engine.Frame();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Contains("routine failed"));
}

TEST_F(RoutineTest, WaitingOnAnotherRoutineHandle) {
    auto& host = MakeHost();
    const auto first = host.StartCoroutine(Record(steps, Wait::Frames(3)));
    auto waiter = [](Engine::RoutineHandle other, std::vector<std::string>& s) -> Routine {
        co_yield other;
        s.push_back("waiter");
    };
    host.StartCoroutine(waiter(first, steps));
    // The waiter resumes in the same third frame in which the awaited routine ends, after "end"
    // has been recorded.
    engine.Frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"begin", "end", "waiter"}));
}

}  // namespace

namespace {

TEST_F(RoutineTest, InvokeRepeatingCallsAfterTheDelayThenEveryPeriodUntilStopped) {
    auto& host = MakeHost();
    int calls = 0;
    // Calls fall due at 0.5, 0.75 and 1.0 s. The checks come at 0.45, 0.55 and 1.05 s, each 0.05 s
    // away from a due time, so rounding in the summed frame times can't change the counts.
    const auto handle = host.InvokeRepeating([&] { ++calls; }, 0.5f, 0.25f);
    engine.RunFor(0.45);
    EXPECT_EQ(calls, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    engine.RunFor(0.5);
    EXPECT_EQ(calls, 3);
    host.StopCoroutine(handle);
    engine.RunFor(1.0);
    EXPECT_EQ(calls, 3);
}

}  // namespace

namespace {

// A predicate that owns something (here a shared count) must release it exactly once.
TEST_F(RoutineTest, PredicateOwningAResourceReleasesItOnce) {
    auto& host = MakeHost();
    auto owned = std::make_shared<int>(0);
    std::weak_ptr<int> watch = owned;
    auto routine = [](std::shared_ptr<int> resource) -> Routine {
        // The predicate holds a second copy of the pointer next to the routine's parameter, and
        // both must be released. It is first checked on the next frame, giving 1 and then 2, so
        // the routine ends on the second of the three frames.
        co_yield Wait::Until([resource] { return ++*resource >= 2; });
    };
    // Moving leaves the test without a strong reference, so only the routine keeps the resource
    // alive.
    host.StartCoroutine(routine(std::move(owned)));
    engine.Frames(3);
    EXPECT_TRUE(watch.expired());
}

}  // namespace
