#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace Engine {

// A few worker threads for file jobs and stand-in SDK work. A job's task completes on the main
// thread, through MainThreadQueue, with the job's result or exception. The workers start on first use.
class JobPool final {
public:
    // Main thread. After Shutdown the job does not run and the task is canceled.
    template <typename F>
    static auto Run(F fn) -> Task<std::invoke_result_t<F&>>;

    // Jobs submitted whose work has not finished yet.
    static size_t PendingCount();
    // Blocks until a job finishes (or none is pending) or the timeout passes; true unless it timed
    // out. For the quit flow, which keeps draining while saves finish.
    static bool WaitForActivity(std::chrono::milliseconds timeout);
    // Joins the workers after the jobs they are running; jobs not started yet are canceled.
    static void Shutdown();
    static bool IsShutDown();
    static size_t WorkerCount();

    // Shuts down, then lets the pool start again on next use.
    static void Restart();

    struct Job {
        virtual ~Job() = default;
        virtual void Execute() = 0;
        virtual void Cancel() = 0;
    };

private:
    // False after Shutdown; the job is then neither run nor kept.
    static bool Submit(std::unique_ptr<Job> job);
};

namespace detail {

template <typename F, typename R>
class PooledJob final : public JobPool::Job {
public:
    PooledJob(F fn, TaskCompletionSource<R> source) : _fn(std::move(fn)), _source(std::move(source)) {}

    void Execute() override {
        try {
            if constexpr (std::is_void_v<R>) {
                _fn();
                _source.TrySetResult();
            } else {
                _source.TrySetResult(_fn());
            }
        } catch (...) {
            _source.TrySetException(std::current_exception());
        }
    }
    void Cancel() override { _source.TrySetCanceled(); }

private:
    F _fn;
    TaskCompletionSource<R> _source;
};

}  // namespace detail

template <typename F>
auto JobPool::Run(F fn) -> Task<std::invoke_result_t<F&>> {
    using R = std::invoke_result_t<F&>;
    TaskCompletionSource<R> source;
    auto task = source.GetTask();
    if (!Submit(std::make_unique<detail::PooledJob<F, R>>(std::move(fn), source))) {
        return Task<R>::FromCanceled();
    }
    return task;
}

}  // namespace Engine
