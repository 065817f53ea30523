/*
 * Checks that jobs run on worker threads while their tasks change state on the main thread. The
 * tests hand lambdas to JobPool::Run and step the loop, because a finished job only posts its
 * outcome and the task completes once the main thread takes it. Where a job has to stay busy, it
 * blocks on a promise gate that must open before anything waits for that job to end.
 */
#include "engine/async/JobPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "tests/support/AsyncLoop.h"

using namespace Engine;
using Plumwick::Testing::AsyncLoop;
using namespace std::chrono_literals;

namespace {

// Upper bound for waits that are expected to succeed; a passing run returns as soon as the
// condition holds.
constexpr auto GENEROUS = std::chrono::seconds(10);

class JobPoolTest : public ::testing::Test {
protected:
    AsyncLoop loop;
};

// The thread id is taken after the co_await, so it tells where the continuation ran, not where the
// job ran.
Task<std::string> ReadOnMain(Task<std::string> job, std::thread::id* resumedOn) {
    auto text = co_await job;
    *resumedOn = std::this_thread::get_id();
    co_return text;
}

}  // namespace

TEST_F(JobPoolTest, JobRunsOnAWorkerAndItsTaskCompletesOnTheMainThread) {
    // Must stay ahead of the first Run, which starts the workers.
    EXPECT_EQ(JobPool::WorkerCount(), 0u) << "workers start on first use";
    const auto main = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread::id resumedOn;
    auto task = ReadOnMain(JobPool::Run([&] {
                               ranOn = std::this_thread::get_id();
                               return std::string("contents");
                           }),
                           &resumedOn);
    ASSERT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); }));
    EXPECT_EQ(task.Result(), "contents");
    EXPECT_NE(ranOn, main);
    EXPECT_EQ(resumedOn, main);
    EXPECT_GE(JobPool::WorkerCount(), 2u);
    EXPECT_LE(JobPool::WorkerCount(), 4u);
}

TEST_F(JobPoolTest, JobExceptionFaultsItsTask) {
    auto task = JobPool::Run([]() -> int { throw std::runtime_error("disk full"); });
    // A second job shows that the pool still completes work when another job throws.
    auto done = JobPool::Run([] {});
    ASSERT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted() && done.IsCompleted(); }));
    ASSERT_TRUE(task.IsFaulted());
    try {
        (void)task.Result();
        ADD_FAILURE() << "expected the job's exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "disk full");
    }
    EXPECT_TRUE(done.IsCompletedSuccessfully());
}

TEST_F(JobPoolTest, MoveOnlyJobsAndResults) {
    auto input = std::make_unique<int>(20);
    // The lambda owns a unique_ptr and returns another, so this compiles only if neither the job
    // nor its result is copied.
    auto task = JobPool::Run([input = std::move(input)] { return std::make_unique<int>(*input + 1); });
    ASSERT_TRUE(AsyncLoop::StepUntilWithJobs([&] { return task.IsCompleted(); }));
    EXPECT_EQ(*task.Result(), 21);
}

TEST_F(JobPoolTest, PendingCountAndWaitForActivityFollowTheJobs) {
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    auto task = JobPool::Run([opened] { opened.wait(); });
    // The count includes a job that is already running, so it is 1 whether or not a worker has
    // picked it up.
    EXPECT_EQ(JobPool::PendingCount(), 1u);
    EXPECT_FALSE(JobPool::WaitForActivity(1ms)) << "nothing finished";

    gate.set_value();
    EXPECT_TRUE(JobPool::WaitForActivity(GENEROUS));
    EXPECT_EQ(JobPool::PendingCount(), 0u);
    EXPECT_FALSE(task.IsCompleted()) << "the result still waits for the main thread";
    AsyncLoop::Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(JobPool::WaitForActivity(GENEROUS)) << "nothing pending: returns at once";
}

TEST_F(JobPoolTest, ShutdownFinishesRunningJobsCancelsQueuedOnesAndRefusesNewOnes) {
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    std::atomic<int> started{0};
    std::vector<Task<int>> running;
    // Keep every worker busy, so that one more job stays queued.
    JobPool::Run([] {}).Forget();
    // Once the warm-up job is done, the workers exist and are idle, so the count read next is the
    // number of jobs needed to occupy them.
    AsyncLoop::StepUntilWithJobs([] { return JobPool::PendingCount() == 0; });
    const size_t workers = JobPool::WorkerCount();
    for (size_t i = 0; i < workers; ++i) {
        running.push_back(JobPool::Run([opened, &started] {
            ++started;
            opened.wait();
            return 1;
        }));
    }
    bool queuedRan = false;
    auto queued = JobPool::Run([&queuedRan] { queuedRan = true; });
    // Shutdown cancels jobs that haven't started, so every blocking job must be running first;
    // otherwise its Result() below would throw.
    const auto deadline = std::chrono::steady_clock::now() + GENEROUS;
    while (started.load() < static_cast<int>(workers) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    ASSERT_EQ(started.load(), static_cast<int>(workers));

    // Shutdown joins the workers, so the gate opens from another thread once it has begun.
    std::thread opener([&] {
        // Opening the gate any earlier could free a worker to take the queued job before shutdown
        // cancels it.
        while (!JobPool::IsShutDown()) {
            std::this_thread::yield();
        }
        gate.set_value();
    });
    JobPool::Shutdown();
    opener.join();

    EXPECT_TRUE(queued.IsCanceled());
    EXPECT_FALSE(queuedRan);
    // The running jobs' results were only posted, so they need a step; the canceled task above did
    // not.
    AsyncLoop::Step();
    for (const auto& task : running) {
        EXPECT_EQ(task.Result(), 1) << "a running job finishes and reports";
    }
    bool lateRan = false;
    auto late = JobPool::Run([&lateRan] { lateRan = true; });
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_FALSE(lateRan);
    EXPECT_EQ(JobPool::WorkerCount(), 0u);
}

TEST_F(JobPoolTest, ResultsAfterTheQueueShutDownAreDropped) {
    std::promise<void> gate;
    auto opened = gate.get_future().share();
    auto task = JobPool::Run([opened] {
        opened.wait();
        return 5;
    });
    // The queue closes while the job is still blocked, so its result is certain to arrive at a
    // closed queue.
    MainThreadQueue::Shutdown();
    gate.set_value();
    ASSERT_TRUE(JobPool::WaitForActivity(GENEROUS));
    AsyncLoop::Step();
    // A dropped result leaves the task incomplete for good, neither canceled nor faulted.
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
}
