#include <benchmark/benchmark.h>

#include "engine/async/JobPool.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "tests/support/AsyncLoop.h"

namespace {

using namespace Engine;

// 10,000 actions posted (as SDK callbacks and job results are), then the one drain of the frame.
void MainThreadQueue_Post10000ThenDrain(benchmark::State& state) {
    constexpr int POSTS = 10000;
    int counter = 0;
    for (auto _ : state) {
        for (int i = 0; i < POSTS; ++i) {
            MainThreadQueue::Post([&counter] { ++counter; });
        }
        MainThreadQueue::Drain();
    }
    benchmark::DoNotOptimize(counter);
    state.SetItemsProcessed(state.iterations() * POSTS);
}
BENCHMARK(MainThreadQueue_Post10000ThenDrain)->Unit(benchmark::kMicrosecond);

Task<int> AddOne(Task<int> inner) {
    co_return co_await inner + 1;
}

// A chain of async calls, each awaiting the next, suspended on a completion source; completing it
// resumes the whole chain at one task step.
void Task_AwaitChainResumedInOneStep(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        TaskCompletionSource<int> source;
        Task<int> chain = source.GetTask();
        for (int i = 0; i < depth; ++i) {
            chain = AddOne(chain);
        }
        source.SetResult(0);
        TaskScheduler::RunPending();
        benchmark::DoNotOptimize(chain.Result());
    }
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(Task_AwaitChainResumedInOneStep)->Arg(10)->Arg(100)->Arg(1000);

// The same chain over tasks that are already complete: no suspension at all.
void Task_AwaitChainOfCompletedTasks(benchmark::State& state) {
    const auto depth = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Task<int> chain = Task<int>::FromResult(0);
        for (int i = 0; i < depth; ++i) {
            chain = AddOne(chain);
        }
        benchmark::DoNotOptimize(chain.Result());
    }
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(Task_AwaitChainOfCompletedTasks)->Arg(100);

// A job that does nothing, awaited as a record load awaits its file read: the wake of a worker, the
// completion posted back and the wake of the waiting main thread. What a load costs beyond its work.
void JobPool_EmptyJobRoundTrip(benchmark::State& state) {
    Plumwick::Testing::AsyncLoop loop;
    for (auto _ : state) {
        const Task<int> job = JobPool::Run([] { return 1; });
        Plumwick::Testing::AsyncLoop::StepUntilWithJobs([&] { return job.IsCompleted(); });
        benchmark::DoNotOptimize(job.Result());
    }
}
BENCHMARK(JobPool_EmptyJobRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
