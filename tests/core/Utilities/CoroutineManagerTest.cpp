/*
 * Drives the coroutine helpers frame by frame on a headless engine and checks when their actions,
 * completions and interruptions take effect. A routine is handed to StartCoroutine, with or
 * without an owner component, and the test then steps the engine with Frame; an effect seen before
 * the next Frame therefore happened inside StartCoroutine itself. Actions and stop conditions
 * capture test locals by reference, so a routine must end, or stop being stepped, before those
 * locals go out of scope. The quitting state is static and outlives a fixture, which is why SetUp
 * resets it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Utilities/CoroutineManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using KerboStudio::KerboLibs::Utilities::CoroutineManager;
using KerboStudio::KerboLibs::Utilities::CoroutineManagerExtensions;
using KerboStudio::KerboLibs::Utilities::FrameTimeFunction;
using KerboStudio::KerboLibs::Utilities::MemoryCleaner;

class CoroutineManagerTest : public ::testing::Test {
protected:
    // What the game's start-up does at every boot; an earlier test's quit must not carry over.
    void SetUp() override { CoroutineManager::OnSubsystemRegistration(); }
    // Frames of a quarter second make the counting in these routines easy to follow.
    void Frame() { engine.Frame(0.25); }
    // Constructed with the fixture, so an engine already exists when SetUp runs, and the next test
    // starts with a new one.
    Plumwick::Testing::HeadlessEngine engine;
};

TEST_F(CoroutineManagerTest, WaitForSecondsCountsTheStartingFrameAndEndsOnTheFourthResumption) {
    bool done = false;
    // The lambda needs a name because a coroutine lambda reads its captures through the closure
    // object. A temporary closure would be gone after the StartCoroutine statement, and the write
    // to done on a later frame would go through a dangling object.
    auto outer = [&done]() -> Engine::Routine {
        co_yield CoroutineManager::WaitForSecondsCoroutine(1.0f);
        done = true;
    };
    Frame();  // frame time is 0.25 from here on
    CoroutineManagerExtensions::StartCoroutine(outer());
    int resumptions = 0;
    // One second at 0.25 s a frame gives four resumptions. The cap of ten turns a wait that never
    // ends into a failed count instead of a hang.
    while (!done && resumptions < 10) {
        Frame();
        ++resumptions;
    }
    EXPECT_EQ(resumptions, 4);
}

TEST_F(CoroutineManagerTest, ZeroDurationWaitStillTakesOneFrame) {
    bool done = false;
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(0.0f, [&] { done = true; }));
    // Even a wait of zero seconds yields once, so callers can't rely on the action having run when
    // StartCoroutine returns.
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(CoroutineManagerTest, InterruptedDelayRunsItsActionAtOnce) {
    bool interrupt = false;
    bool done = false;
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(
        10.0f, [&] { done = true; }, [&] { return interrupt; }));
    Frame();
    EXPECT_FALSE(done);
    // Interrupting cuts the wait short but doesn't cancel the action: it runs on the next frame,
    // about 0.5 s into a 10 s delay. To drop the action altogether, the routine has to be stopped.
    interrupt = true;
    Frame();
    EXPECT_TRUE(done);
}

TEST_F(CoroutineManagerTest, DelayInFrames) {
    int runs = 0;
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedInFramesCoroutine([&] { ++runs; }, 0));
    // Unlike a wait of zero seconds, a delay of zero frames runs its action inside StartCoroutine.
    // A delay of one frame then leaves the count at 1 until Frame is called.
    EXPECT_EQ(runs, 1);
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedInFramesCoroutine([&] { ++runs; }, 1));
    EXPECT_EQ(runs, 1);
    Frame();
    EXPECT_EQ(runs, 2);
}

TEST_F(CoroutineManagerTest, LerpFeedsZeroThenRisingValuesThenOne) {
    Frame();
    std::vector<float> seen;
    bool completed = false;
    // Replaces the engine's 0.25 s frame time, so a 1 s lerp advances by half at each step: 0,
    // 0.5, 1. The five frames are more than it needs, which also shows that nothing is fed after
    // the final 1.
    const FrameTimeFunction halfSecond = [] { return 0.5f; };
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::LerpCoroutine(
        [&](float t) { seen.push_back(t); }, [&] { completed = true; }, {}, halfSecond, 1.0f));
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_EQ(seen, (std::vector<float>{0.0f, 0.5f, 1.0f}));
    EXPECT_TRUE(completed);

    seen.clear();
    completed = false;
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::LerpCoroutine(
        [&](float t) { seen.push_back(t); }, [&] { completed = true; }, {}, {}, 0.0f));
    // With a duration of zero there is no 0 value and no frame to wait for: the action gets a
    // single 1 and the completion runs, both before StartCoroutine returns.
    EXPECT_EQ(seen, (std::vector<float>{1.0f}));
    EXPECT_TRUE(completed);
}

TEST_F(CoroutineManagerTest, LerpWithoutActionLogsAndEnds) {
    Plumwick::Testing::CapturingLogSink log;
    bool completed = false;
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::LerpCoroutine({}, [&] { completed = true; }));
    // An empty lerp action ends the routine with an error and skips the completion, so a caller
    // waiting for that completion would not hear from it.
    EXPECT_FALSE(completed);
    EXPECT_EQ(log.Lines(Engine::LogSeverity::Error),
              (std::vector<std::string>{"LerpCoroutine --> lerpAction cannot be null!"}));
}

// Interruption doesn't mean the same for all three routines: the forever and lerp ones still run
// their completion, while the timed every-update one drops it. The 10 s durations matter, since
// three frames cover just 0.75 s and no completion can come from time running out.
TEST_F(CoroutineManagerTest, WhichInterruptedRoutinesRunTheirCompletion) {
    struct Case {
        const char* name;
        std::function<Engine::Routine(std::function<void()>, std::function<bool()>)> make;
        bool completesWhenInterrupted;
    };
    const Case cases[] = {
        {"every update for a while",
         [](auto done, auto stop) {
             return CoroutineManager::RunInEveryUpdateForAWhileCoroutine(10.0f, {}, done, stop);
         },
         false},
        {"forever",
         [](auto done, auto stop) {
             return CoroutineManager::RunForeverInEveryUpdateCoroutine({}, done, stop);
         },
         true},
        {"lerp",
         [](auto done, auto stop) {
             return CoroutineManager::LerpCoroutine([](float) {}, done, stop, {}, 10.0f);
         },
         true},
    };
    for (const auto& c : cases) {
        bool completed = false;
        bool stop = false;
        // Both lambdas refer to locals of this loop pass, so the stop condition has to end the
        // routine before the pass is over; the next case steps the same engine.
        CoroutineManagerExtensions::StartCoroutine(c.make([&] { completed = true; }, [&] { return stop; }));
        Frame();
        stop = true;
        Frame();
        Frame();
        EXPECT_EQ(completed, c.completesWhenInterrupted) << c.name;
    }
}

TEST_F(CoroutineManagerTest, PeriodicRoutineRunsAtOnceOrAfterItsFirstDelay) {
    Frame();
    int runs = 0;
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunPeriodicallyForAWhileCoroutine(1.0f, 0.5f, [&] { ++runs; }));
    EXPECT_EQ(runs, 1);

    int delayedRuns = 0;
    bool completed = false;
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunPeriodicallyForAWhileCoroutine(
        1.0f, 0.5f, [&] { ++delayedRuns; }, 2.0f, [&] { completed = true; }));
    // With a first delay of 2 s nothing runs at the start, and the first run arrives within eight
    // frames of 0.25 s. Without that argument, as above, the first run happens inside
    // StartCoroutine.
    EXPECT_EQ(delayedRuns, 0);
    for (int i = 0; i < 8; ++i) {
        Frame();  // 2 s counted
    }
    EXPECT_EQ(delayedRuns, 1);
    for (int i = 0; i < 12 && !completed; ++i) {
        Frame();
    }
    EXPECT_TRUE(completed);
    EXPECT_GE(delayedRuns, 2);
}

TEST_F(CoroutineManagerTest, SharedHostSurvivesSceneLoadsAndOwnersStopTheirOwn) {
    Engine::SceneManager::RegisterScene(1, "A", [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene(2, "B", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("A");
    struct Owner : Engine::Component {};
    auto& owner = Engine::SceneObject::Create("Owner").AddComponent<Owner>();
    int shared = 0;
    int owned = 0;
    CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(1.0f, [&] { ++shared; }));
    CoroutineManagerExtensions::StartCoroutine(CoroutineManager::RunDelayedCoroutine(1.0f, [&] { ++owned; }),
                                               Engine::Ref<Engine::Component>(&owner));
    // Loading B unloads A and destroys the owner with its pending routine, while the shared host
    // lives on. The six frames after it cover 1.5 s, enough for either 1 s delay to have fired.
    Engine::SceneManager::LoadScene("B");
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(shared, 1);
    EXPECT_EQ(owned, 0);
    EXPECT_NE(Engine::SceneObject::Find("CoroutineManager"), nullptr);
}

TEST_F(CoroutineManagerTest, StopWithoutOwnerStopsOnTheSharedHost) {
    int runs = 0;
    const auto handle = CoroutineManagerExtensions::StartCoroutine(
        CoroutineManager::RunDelayedCoroutine(1.0f, [&] { ++runs; }));
    // No owner is passed here either, so the handle is looked up on the same host that started it.
    // A routine must be stopped on the component it was started on.
    CoroutineManagerExtensions::StopCoroutine(handle);
    for (int i = 0; i < 6; ++i) {
        Frame();
    }
    EXPECT_EQ(runs, 0);
}

TEST_F(CoroutineManagerTest, SecondCleanUpWhileOneRunsStartsNothing) {
    MemoryCleaner::CleanUp();
    EXPECT_TRUE(MemoryCleaner::IsRunning());
    MemoryCleaner::CleanUp();
    for (int i = 0; i < 10 && MemoryCleaner::IsRunning(); ++i) {
        Frame();
    }
    EXPECT_FALSE(MemoryCleaner::IsRunning());
}

TEST_F(CoroutineManagerTest, NoSharedHostIsMadeOnceQuittingHasBegun) {
    CoroutineManager* host = CoroutineManager::Instance();
    ASSERT_NE(host, nullptr);
    // The host is created before quitting begins and then destroyed; the Frame lets the
    // destruction finish. From then on Instance returns null instead of making a new host, and
    // StartCoroutine gives back an empty handle, so code running during shutdown must accept both.
    Engine::detail::Lifecycle::DispatchQuit();
    EXPECT_TRUE(CoroutineManager::IsQuitting());
    Engine::Destroy(host->GetSceneObject());
    Frame();
    EXPECT_EQ(CoroutineManager::Instance(), nullptr);
    EXPECT_FALSE(CoroutineManagerExtensions::StartCoroutine(CoroutineManager::WaitForFramesCoroutine(1)));
}

}  // namespace
