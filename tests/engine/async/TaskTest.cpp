/*
 * Checks coroutine tasks: how they start, resume, cancel, fault, combine and get reset. A task
 * runs inside the call that creates it until it awaits something incomplete; completing that only
 * queues the awaiter, which resumes at the frame's task step. AsyncLoop::Step advances one frame
 * on a virtual clock, handling both posts from other threads and queued continuations. Completion
 * from a worker claims the source at once but changes the task's state only on the main thread.
 * The log sink shows which faults were reported because nobody observed them.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"
#include "engine/time/Time.h"
#include "tests/support/AsyncLoop.h"
#include "tests/support/CapturingLogSink.h"

using namespace Engine;
using Plumwick::Testing::AsyncLoop;
using Plumwick::Testing::CapturingLogSink;

namespace {

class TaskTest : public ::testing::Test {
protected:
    AsyncLoop loop;
    CapturingLogSink log;

    // Counts over the whole test and doesn't clear the log, so successive checks expect running
    // totals.
    size_t ExceptionLines() const { return log.Lines(LogSeverity::Exception).size(); }
};

// The two marks show how far the body has run, and the added 1 shows that the result went through
// this coroutine.
Task<int> AwaitValue(Task<int> inner, std::vector<std::string>* steps) {
    steps->push_back("before");
    const int value = co_await inner;
    steps->push_back("after");
    co_return value + 1;
}

Task<int> AddOne(Task<int> inner) {
    // co_await binds tighter than +, so this adds 1 to the awaited value.
    co_return co_await inner + 1;
}

// Records the frame of the resumption, not of the call. The pointer is used only after the wait,
// so it has to be valid only if the task resumes.
Task<> RecordFrameAfter(Task<> wait, std::vector<int64_t>* frames) {
    co_await wait;
    frames->push_back(Time::FrameCount());
}

// The message is taken by value because it is used after the suspension, when a caller's temporary
// would be gone.
Task<> ThrowAfter(Task<> wait, std::string message) {
    co_await wait;
    throw std::runtime_error(message);
}

Task<> ThrowAtOnce() {
    throw std::runtime_error("at once");
    // Never reached, but it makes the function a coroutine; without it the exception would leave
    // the call itself and not go into a task.
    co_return;
}

// Reports the destruction of the coroutine frame that holds it. A copy would set the flag at its
// own end too, so it is built in place.
struct Flag {
    bool* set;
    ~Flag() { *set = true; }
};

}  // namespace

// --- running and resuming

TEST_F(TaskTest, RunsSynchronouslyUpToTheFirstRealSuspension) {
    std::vector<std::string> steps;
    TaskCompletionSource<int> source;
    auto task = AwaitValue(source.GetTask(), &steps);
    EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());

    auto done = AwaitValue(Task<int>::FromResult(41), &steps);
    ASSERT_TRUE(done.IsCompletedSuccessfully()) << "awaiting a completed task must not suspend";
    EXPECT_EQ(done.Result(), 42);
}

TEST_F(TaskTest, ResumesAtTheTaskStepNotWhereTheAwaitedTaskCompletes) {
    std::vector<std::string> steps;
    TaskCompletionSource<int> source;
    auto task = AwaitValue(source.GetTask(), &steps);

    source.SetResult(1);
    EXPECT_EQ(steps.size(), 1u) << "completing must not resume the awaiter inline";
    // The two halves of a frame are run by hand here, because Step would hide which of them
    // resumes the awaiter.
    MainThreadQueue::Drain();
    EXPECT_EQ(steps.size(), 1u) << "the queue drain is not the continuation step";
    TaskScheduler::RunPending();
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(task.Result(), 2);
}

TEST_F(TaskTest, ChainOfCompletionsFinishesInOneFrame) {
    TaskCompletionSource<int> source;
    Task<int> chain = source.GetTask();
    for (int i = 0; i < 10; ++i) {
        // Each round wraps the previous task, so ten levels turn 0 into 10. Every completion
        // queues the next awaiter during the task step, so that step must keep going until no
        // continuation is left.
        chain = AddOne(chain);
    }
    AsyncLoop::Step();
    ASSERT_FALSE(chain.IsCompleted());
    source.SetResult(0);
    AsyncLoop::Step();
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_EQ(chain.Result(), 10);
}

TEST_F(TaskTest, SeveralAwaitersOfOneTaskAllResume) {
    TaskCompletionSource<int> source;
    auto a = AddOne(source.GetTask());
    // GetTask gives another handle to the same task, so one SetResult has to reach both awaiters.
    auto b = AddOne(source.GetTask());
    source.SetResult(5);
    AsyncLoop::Step();
    EXPECT_EQ(a.Result(), 6);
    EXPECT_EQ(b.Result(), 6);
}

TEST_F(TaskTest, NextFrameResumesAtTheNextFramesTaskStep) {
    std::vector<int64_t> frames;
    AsyncLoop::Step();  // frame 1; awaited outside its task step
    auto first = RecordFrameAfter(NextFrame(), &frames);
    AsyncLoop::Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{2}));

    // Awaited inside frame 3's task step: it must still wait for frame 4.
    TaskCompletionSource<> gate;
    // The closure is a temporary that dies at the end of this statement. The coroutine therefore
    // takes its data as parameters, which are copied into its frame; captures would dangle after
    // the first suspension.
    auto inner = [](Task<> gate, std::vector<int64_t>* frames) -> Task<> {
        co_await gate;
        frames->push_back(Time::FrameCount());
        co_await NextFrame();
        frames->push_back(Time::FrameCount());
    }(gate.GetTask(), &frames);
    gate.SetResult();
    AsyncLoop::Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 3}));
    AsyncLoop::Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{2, 3, 4}));
    EXPECT_TRUE(inner.IsCompletedSuccessfully());
}

TEST_F(TaskTest, DelayFramesWaitsThatManyFrames) {
    std::vector<int64_t> frames;
    // The frame count is 0 here, so a wait of three frames ends in frame 3 and not in frame 2.
    auto task = RecordFrameAfter(DelayFrames(3), &frames);
    AsyncLoop::Steps(2);
    EXPECT_TRUE(frames.empty());
    AsyncLoop::Step();
    EXPECT_EQ(frames, (std::vector<int64_t>{3}));
    EXPECT_TRUE(DelayFrames(0).IsCompletedSuccessfully());
    // Zero and negative counts have nothing to wait for and give a completed task, unlike Delay,
    // which rejects values below -1.
    EXPECT_TRUE(DelayFrames(-2).IsCompletedSuccessfully());
}

// --- Delay on the virtual real-time clock

struct DelayCase {
    int milliseconds;
    double frameSeconds;
    float timeScale;
    // The first frame whose summed length reaches the delay: 250 ms in frames of 0.1 s gives 0.1,
    // 0.2, 0.3, so 3.
    int framesToComplete;
};

class DelayTest : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayTest, CompletesOnTheFirstFrameThatReachesItsDeadline) {
    const auto& c = GetParam();
    // The scale should have no effect: at 0.5, four frames of 0.25 s still complete a delay of
    // 1000 ms.
    Time::SetTimeScale(c.timeScale);
    auto task = Delay(c.milliseconds);
    int frames = 0;
    // The limit is far above the largest expected count of 60, so a delay that never completes
    // fails the test instead of hanging it.
    while (!task.IsCompleted() && frames < 10000) {
        AsyncLoop::Step(c.frameSeconds);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesToComplete);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

INSTANTIATE_TEST_SUITE_P(
    VirtualClock, DelayTest,
    ::testing::Values(DelayCase{500, 1.0 / 60.0, 1.0f, 30},   // sums of 1/60 carry rounding
                      DelayCase{1000, 1.0 / 60.0, 1.0f, 60},  //
                      DelayCase{1, 1.0 / 60.0, 1.0f, 1},      //
                      DelayCase{250, 0.1, 1.0f, 3},           //
                      DelayCase{1000, 1.0 / 60.0, 0.0f, 60},  // real time runs at scale 0
                      DelayCase{1000, 0.25, 0.5f, 4}),
    [](const ::testing::TestParamInfo<DelayCase>& info) {
        // GoogleTest needs unique names made of letters, digits and underscores, so fractions
        // become whole numbers, as in 500ms_60fps_scale100pct. Adding 0.5 rounds to the nearest
        // rate, since 1 / (1 / 60) might come out just under 60 and be cut to 59. The scale
        // belongs in the name because two cases differ in nothing else.
        const auto& c = info.param;
        return std::to_string(c.milliseconds) + "ms_" +
               std::to_string(static_cast<int>(1.0 / c.frameSeconds + 0.5)) + "fps_scale" +
               std::to_string(static_cast<int>(c.timeScale * 100)) + "pct";
    });

TEST_F(TaskTest, DelayOfZeroCompletesAtOnceAndBelowMinusOneIsRejected) {
    EXPECT_TRUE(Delay(0).IsCompletedSuccessfully());
    // The bad argument throws from the call itself and is not stored in a task. -1 is still valid
    // and means no deadline.
    EXPECT_THROW((void)Delay(-2), std::invalid_argument);
}

TEST_F(TaskTest, LongestDelayIsHeldUntilItsDeadline) {
    // The largest 32-bit value is 2147483.647 s. After the first step 0.647 s remain, and the
    // second step passes the deadline, so a deadline that wraps or loses its fraction would be
    // noticed.
    auto task = Delay(2147483647);
    AsyncLoop::Step(2147483.0);
    EXPECT_FALSE(task.IsCompleted());
    AsyncLoop::Step(1.0);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(TaskTest, InfiniteDelayEndsOnlyThroughItsToken) {
    CancellationTokenSource source;
    auto task = Delay(-1, source.Token());
    // Ten million seconds exceed the longest finite delay of about 2.1 million, so -1 can't be
    // stored as just a very long deadline.
    AsyncLoop::Step(1.0e7);
    EXPECT_FALSE(task.IsCompleted());
    source.Cancel();
    // Cancelling on the main thread changes the task's state at once, without a step.
    EXPECT_TRUE(task.IsCanceled());
}

// --- cancellation

TEST_F(TaskTest, AlreadyCancelledTokenGivesCanceledTasksAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    // Delay(0) is in the list because the token has to be checked before the shortcut that
    // completes a zero delay at once.
    for (auto task : {Delay(100, source.Token()), Delay(0, source.Token()), NextFrame(source.Token()),
                      DelayFrames(5, source.Token())}) {
        EXPECT_TRUE(task.IsCanceled());
        try {
            task.Result();
            ADD_FAILURE() << "expected a cancellation";
        } catch (const OperationCanceledException& e) {
            EXPECT_TRUE(e.Token() == source.Token());
        }
    }
}

TEST_F(TaskTest, CancelWhileWaitingResumesTheAwaiterWithTheCancellation) {
    CancellationTokenSource source;
    std::string outcome;
    // The coroutine handles the cancellation itself, so its own task ends successfully while the
    // delay it awaited is canceled.
    auto task = [](CancellationToken token, std::string* outcome) -> Task<> {
        try {
            co_await Delay(10000, token);
            *outcome = "completed";
        } catch (const OperationCanceledException& e) {
            *outcome = e.Token() == token ? "canceled with its token" : "canceled, other token";
        }
    }(source.Token(), &outcome);
    AsyncLoop::Steps(3);
    source.Cancel();
    EXPECT_EQ(outcome, "") << "the awaiter resumes at the task step";
    AsyncLoop::Step();
    EXPECT_EQ(outcome, "canceled with its token");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    // Twenty seconds go past the 10 s deadline, so a timer left behind would fire in this step.
    AsyncLoop::Step(20.0);
    EXPECT_EQ(outcome, "canceled with its token") << "the delay's timer must be gone";
}

TEST_F(TaskTest, CancelFromAnotherThreadReachesTheWaiterOnTheMainThread) {
    CancellationTokenSource source;
    auto frames = std::make_shared<std::vector<int64_t>>();
    auto task = [](CancellationToken token, std::shared_ptr<std::vector<int64_t>> frames) -> Task<> {
        try {
            co_await NextFrame(token);
        } catch (const OperationCanceledException&) {
            EXPECT_TRUE(MainThreadQueue::IsMainThread());
            frames->push_back(Time::FrameCount());
        }
    }(source.Token(), frames);
    std::thread([&] { source.Cancel(); }).join();
    EXPECT_FALSE(task.IsCompleted());
    // NextFrame would also be due in this step. Only the catch branch records a frame, so the
    // entry proves that the cancellation sent from the other thread took effect first.
    AsyncLoop::Step();
    EXPECT_EQ(*frames, (std::vector<int64_t>{1}));
}

TEST_F(TaskTest, CancellationEscapingATaskCancelsItAndIsNotLogged) {
    CancellationTokenSource source;
    auto task = [](CancellationToken token) -> Task<int> {
        // The exception isn't caught here, so it ends the coroutine; being an
        // OperationCanceledException, it makes the task canceled and not faulted.
        co_await Delay(1000, token);
        co_return 1;
    }(source.Token());
    source.Cancel();
    AsyncLoop::Step();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_THROW((void)task.Result(), OperationCanceledException);
    // Drops the handle before counting, so a report made on release would show up too.
    task = {};
    EXPECT_EQ(ExceptionLines(), 0u);
}

// --- results and faults

TEST_F(TaskTest, ResultRethrowsTheFaultAndRefusesWhileRunning) {
    TaskCompletionSource<int> source;
    auto task = source.GetTask();
    // Reading the result of an unfinished task throws; it doesn't block until the result arrives.
    EXPECT_THROW((void)task.Result(), std::logic_error);
    source.SetException(std::make_exception_ptr(std::out_of_range("no such slot")));
    EXPECT_TRUE(task.IsFaulted());
    try {
        (void)task.Result();
        ADD_FAILURE() << "expected the fault";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no such slot");
    }
    // A default-constructed task refers to no operation, so even asking for its state throws.
    EXPECT_THROW((void)Task<int>().IsCompleted(), std::logic_error) << "an empty task";
}

TEST_F(TaskTest, FaultBeforeTheFirstSuspensionGoesIntoTheTask) {
    // The call returns normally although the body throws before any await; the exception is only
    // seen through the task.
    auto task = ThrowAtOnce();
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

TEST_F(TaskTest, FactoriesMakeCompletedTasks) {
    EXPECT_TRUE(Task<>::CompletedTask().IsCompletedSuccessfully());
    EXPECT_EQ(Task<std::string>::FromResult("x").Result(), "x");
    auto faulted = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("bad")));
    EXPECT_TRUE(faulted.IsFaulted());
    EXPECT_THROW((void)faulted.Result(), std::runtime_error);
    EXPECT_TRUE(Task<>::FromCanceled().IsCanceled());
    EXPECT_TRUE(Task<int>::FromCanceled().IsCanceled());
    // A null exception pointer is refused up front, since rethrowing one later would be undefined
    // behavior.
    EXPECT_THROW((void)Task<>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, MoveOnlyResultsReachTheirAwaiter) {
    TaskCompletionSource<std::unique_ptr<int>> source;
    auto task = [](Task<std::unique_ptr<int>> inner) -> Task<int> {
        // A unique_ptr can't be copied, so the await has to hand the value over by move.
        auto value = co_await inner;
        co_return *value;
    }(source.GetTask());
    source.SetResult(std::make_unique<int>(7));
    AsyncLoop::Step();
    EXPECT_EQ(task.Result(), 7);
}

// --- fire-and-forget and unobserved faults

TEST_F(TaskTest, DroppedHandleNeitherCancelsNorDestroysTheRunningTask) {
    auto done = std::make_shared<bool>(false);
    // The coroutine holds its own reference to the flag, and no task handle is left after this
    // statement, so the running task has to keep itself alive.
    [](std::shared_ptr<bool> done) -> Task<> {
        co_await DelayFrames(2);
        *done = true;
    }(done)
                                          .Forget();
    AsyncLoop::Steps(2);
    EXPECT_TRUE(*done);
    // The frame must also be freed when the coroutine ends, although no handle is there to release
    // it.
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
}

TEST_F(TaskTest, UnobservedFaultIsLoggedOnceAndSwallowed) {
    (void)ThrowAfter(NextFrame(), "lost save");
    // The fault happens in the first step; the other two would reveal a repeated report.
    AsyncLoop::Steps(3);
    const auto lines = log.Lines(LogSeverity::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("std::runtime_error: lost save"), std::string::npos) << lines[0];
}

TEST_F(TaskTest, ForgottenFaultIsLoggedWhenItHappensAndNotAgain) {
    auto task = ThrowAfter(NextFrame(), "fire and forget");
    // After Forget the fault is logged in the step where it occurs, even though this handle still
    // exists. Releasing the handle must not log it again.
    task.Forget();
    AsyncLoop::Step();
    EXPECT_EQ(ExceptionLines(), 1u);
    task = {};
    EXPECT_EQ(ExceptionLines(), 1u);

    // This task has already faulted when Forget is called, and it must still add exactly one line
    // to the total.
    auto late = ThrowAtOnce();
    late.Forget();
    late = {};
    EXPECT_EQ(ExceptionLines(), 2u);
}

TEST_F(TaskTest, ObservedFaultIsNotLogged) {
    std::string caught;
    auto outer = [](Task<> inner, std::string* caught) -> Task<> {
        try {
            co_await inner;
        } catch (const std::exception& e) {
            *caught = e.what();
        }
    }(ThrowAfter(NextFrame(), "handled"), &caught);
    AsyncLoop::Step();
    // The catch in the coroutine counts as observing the inner fault, so releasing the tasks must
    // log nothing.
    outer = {};
    EXPECT_EQ(caught, "handled");
    EXPECT_EQ(ExceptionLines(), 0u);
}

// --- completion sources

TEST_F(TaskTest, CompletionSourceIsSetOnce) {
    TaskCompletionSource<int> source;
    source.SetResult(1);
    // Once the source is set, the Set calls throw while the Try calls return false, and the first
    // result stays in place.
    EXPECT_THROW(source.SetResult(2), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("x"))), std::logic_error);
    EXPECT_FALSE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.GetTask().Result(), 1);
    // The null argument is rejected even though the source is already set, so the argument is
    // checked before the state.
    EXPECT_THROW((void)source.TrySetException(nullptr), std::invalid_argument);

    TaskCompletionSource<> plain;
    EXPECT_TRUE(plain.TrySetCanceled());
    EXPECT_FALSE(plain.TrySetResult());
    EXPECT_TRUE(plain.GetTask().IsCanceled());
}

TEST_F(TaskTest, CompletionSourceSetOnAWorkerCompletesOnTheMainThread) {
    TaskCompletionSource<int> source;
    std::thread::id resumedOn;
    auto task = [](Task<int> inner, std::thread::id* resumedOn) -> Task<int> {
        const int value = co_await inner;
        *resumedOn = std::this_thread::get_id();
        co_return value;
    }(source.GetTask(), &resumedOn);

    // The flags start opposite to the expected answers, so a call that never ran would fail the
    // checks.
    bool firstWon = false;
    bool secondWon = true;
    std::thread([&] {
        firstWon = source.TrySetResult(9);
        secondWon = source.TrySetResult(10);
    }).join();
    EXPECT_TRUE(firstWon);
    EXPECT_FALSE(secondWon) << "the first answer wins at once, even before the main thread sees it";
    EXPECT_FALSE(source.GetTask().IsCompleted()) << "task state changes on the main thread only";
    // A single step takes over the completion posted by the worker and then resumes the awaiter.
    AsyncLoop::Step();
    EXPECT_EQ(task.Result(), 9);
    EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

TEST_F(TaskTest, StartingATaskOffTheMainThreadIsRefused) {
    std::promise<bool> refused;
    std::thread([&] {
        try {
            (void)ThrowAtOnce();
            refused.set_value(false);
        } catch (const std::logic_error&) {
            // The refusal comes out of the call itself. The body's own runtime_error is not a
            // logic_error, so it can't be mistaken for the refusal.
            refused.set_value(true);
        }
    }).join();
    EXPECT_TRUE(refused.get_future().get());
}

// --- WhenAll / WhenAny

TEST_F(TaskTest, WhenAllGivesResultsInListOrder) {
    TaskCompletionSource<int> a;
    TaskCompletionSource<int> b;
    // The tasks finish in the order 3, 2, 1, so the expected {1, 2, 3} can only come from their
    // places in the list.
    auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), Task<int>::FromResult(3)});
    b.SetResult(2);
    AsyncLoop::Step();
    EXPECT_FALSE(all.IsCompleted());
    a.SetResult(1);
    AsyncLoop::Step();
    ASSERT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));
    // An empty list has nothing to wait for and completes at once, whereas WhenAny rejects one.
    EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenFaultsWithTheFirstFaultInListOrder) {
    TaskCompletionSource<> canceled;
    TaskCompletionSource<> first;
    TaskCompletionSource<> second;
    TaskCompletionSource<> slow;
    auto all = WhenAll({canceled.GetTask(), first.GetTask(), second.GetTask(), slow.GetTask()});
    // The faults are set in the reverse of their list order, and the canceled task stands before
    // both. The result must still be "first": list order decides between faults, and a fault
    // outranks a cancellation.
    second.SetException(std::make_exception_ptr(std::runtime_error("second")));
    first.SetException(std::make_exception_ptr(std::runtime_error("first")));
    canceled.SetCanceled();
    AsyncLoop::Step();
    EXPECT_FALSE(all.IsCompleted()) << "one task still runs";
    slow.SetResult();
    AsyncLoop::Step();
    ASSERT_TRUE(all.IsFaulted());
    try {
        all.Result();
        ADD_FAILURE() << "expected the first fault";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "first");
    }
    // Releases the combined task before counting, so that late reports of either fault would be
    // included.
    all = {};
    EXPECT_EQ(ExceptionLines(), 0u) << "the faults were observed through WhenAll";
}

TEST_F(TaskTest, WhenAllOfCanceledAndSuccessfulTasksIsCanceled) {
    auto all = WhenAll({Task<>::CompletedTask(), Task<>::FromCanceled()});
    EXPECT_TRUE(all.IsCanceled());
    // A list that contains an empty task is refused by the call itself.
    EXPECT_THROW((void)WhenAll({Task<>::CompletedTask(), Task<>()}), std::invalid_argument);
}

TEST_F(TaskTest, WhenAnyReturnsTheFirstTaskToFinish) {
    TaskCompletionSource<int> slow;
    TaskCompletionSource<int> fast;
    auto any = WhenAny(std::vector<Task<int>>{slow.GetTask(), fast.GetTask()});
    AsyncLoop::Step();
    EXPECT_FALSE(any.IsCompleted());
    // Both finish before the next step, with the later list entry first, so the winner is decided
    // by completion order and not by list order.
    fast.SetResult(2);
    slow.SetResult(1);
    AsyncLoop::Step();
    ASSERT_TRUE(any.IsCompletedSuccessfully());
    // The result is the winning task itself, not its value; comparing handles tells whether they
    // refer to the same task.
    EXPECT_TRUE(any.Result() == fast.GetTask());
    EXPECT_EQ(any.Result().Result(), 2);

    // Two entries are already complete, and the earlier one in the list wins, so the result is the
    // successful task and not the canceled one.
    auto done = WhenAny({Delay(1000), Task<>::CompletedTask(), Task<>::FromCanceled()});
    ASSERT_TRUE(done.IsCompleted()) << "a completed task wins at once";
    EXPECT_TRUE(done.Result().IsCompletedSuccessfully());
    // With no tasks, nothing could ever win, so the call throws at once.
    EXPECT_THROW((void)WhenAny(std::vector<Task<>>{}), std::invalid_argument);
}

TEST_F(TaskTest, WhenAnyOfATaskAndACancellableEndlessDelay) {
    CancellationTokenSource stop;
    TaskCompletionSource<int> work;
    // Kept in a variable so that the winner can be compared with it below.
    Task<> endless = Delay(-1, stop.Token());
    auto any = WhenAny({work.GetTask(), endless});
    stop.Cancel();
    AsyncLoop::Step();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_TRUE(any.Result() == endless);
    EXPECT_TRUE(any.Result().IsCanceled()) << "WhenAny itself succeeds; the winner carries the outcome";

    // The loser completing later touches nothing that is gone.
    any = {};
    work.SetResult(1);
    AsyncLoop::Step();
}

// --- reset

TEST_F(TaskTest, ResetDestroysSuspendedFramesWithoutRunningThem) {
    bool destroyed = false;
    bool resumed = false;
    TaskCompletionSource<int> never;
    auto waiting = [](Task<int> inner, bool* destroyed, bool* resumed) -> Task<> {
        // Lives in the coroutine's frame, across the await, so it reports the moment that frame is
        // destroyed.
        Flag flag{destroyed};
        co_await inner;
        *resumed = true;
    }(never.GetTask(), &destroyed, &resumed);
    // The null pointer is acceptable only because this coroutine must never get past its wait.
    auto onDelay = RecordFrameAfter(Delay(100), nullptr);
    auto onWaiting = AddOne([](Task<> inner) -> Task<int> {
        co_await inner;
        co_return 0;
    }(waiting));
    never.SetResult(1);  // the continuation is queued, not run
    // The four suspended frames are waiting, onDelay, AddOne and the lambda that AddOne awaits.
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 4u);

    // One frame already has its continuation queued. Reset has to drop that entry along with the
    // frame, or a later step would resume freed memory.
    TaskScheduler::Reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(TaskScheduler::LiveFrameCount(), 0u);
    // Ten seconds go far past the 100 ms delay, so a timer that survived the reset would resume
    // its coroutine and write through the null pointer.
    AsyncLoop::Steps(10, 1.0);
    EXPECT_FALSE(resumed);
    // The handles outlive their frames and can still be queried; tasks that were reset stay
    // incomplete.
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_FALSE(onDelay.IsCompleted());
}
