/*
 * Runs submitted jobs on a few worker threads that start with the first Submit. One mutex guards
 * the queue, the counters and the stop flags; one condition variable wakes workers for work, the
 * other wakes callers waiting for jobs to finish. Shutdown joins the workers and cancels jobs that
 * were not started, and Restart lets the pool accept jobs again.
 */
#include "engine/async/JobPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {
namespace {

struct PoolState {
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable activity;
    std::deque<std::unique_ptr<JobPool::Job>> queue;
    std::vector<std::thread> workers;
    // Counts queued and running jobs alike.
    size_t pending = 0;
    // Jobs finished since the last WaitForActivity returned.
    size_t unseenFinished = 0;
    bool stopping = false;
    bool shutDown = false;
};

// Never destroyed: a process may exit without a shutdown while workers wait.
PoolState& State() {
    static PoolState* const state = new PoolState;
    return *state;
}

size_t DesiredWorkers() {
    const unsigned hardware = std::thread::hardware_concurrency();
    // Half the hardware threads, kept between 2 and 4: 6 give 3, 16 give 4, and 1 or an unknown
    // count gives 2.
    return std::clamp<size_t>(hardware == 0 ? 2 : hardware / 2, 2, 4);
}

void WorkerLoop(PoolState& state) {
    for (;;) {
        std::unique_ptr<JobPool::Job> job;
        {
            std::unique_lock lock(state.mutex);
            state.work.wait(lock, [&] { return state.stopping || !state.queue.empty(); });
            // Checked before the queue, so jobs left there at a stop are not run but stay for
            // Shutdown to cancel.
            if (state.stopping) {
                return;
            }
            job = std::move(state.queue.front());
            state.queue.pop_front();
        }
        // Runs without the lock, so a job may submit others. It must not throw: an exception
        // leaving a thread function terminates the process.
        job->Execute();
        // Destroyed before the count drops, so once a job is no longer pending, its object is gone
        // too.
        job.reset();
        {
            std::lock_guard lock(state.mutex);
            --state.pending;
            ++state.unseenFinished;
        }
        state.activity.notify_all();
    }
}

}  // namespace

bool JobPool::Submit(std::unique_ptr<Job> job) {
    auto& state = State();
    {
        std::lock_guard lock(state.mutex);
        if (state.shutDown) {
            // The refused job gets neither Execute nor Cancel from the pool, so the caller has to
            // act on the false.
            return false;
        }
        if (state.workers.empty()) {
            const size_t count = DesiredWorkers();
            for (size_t i = 0; i < count; ++i) {
                state.workers.emplace_back(WorkerLoop, std::ref(state));
            }
        }
        state.queue.push_back(std::move(job));
        // Counted under the same lock as the push, so a worker can't lower the count before it was
        // raised.
        ++state.pending;
    }
    state.work.notify_one();
    return true;
}

size_t JobPool::PendingCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.pending;
}

bool JobPool::WaitForActivity(std::chrono::milliseconds timeout) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    // With nothing pending it returns true at once; false means the timeout passed without a
    // finished job. Two jobs finished between calls are reported by one return, as the counter is
    // reset below.
    const bool active = state.activity.wait_for(
        lock, timeout, [&] { return state.unseenFinished > 0 || state.pending == 0 || state.shutDown; });
    state.unseenFinished = 0;
    return active;
}

void JobPool::Shutdown() {
    auto& state = State();
    std::vector<std::thread> workers;
    std::deque<std::unique_ptr<Job>> notStarted;
    {
        std::lock_guard lock(state.mutex);
        if (state.shutDown) {
            return;
        }
        state.shutDown = true;
        state.stopping = true;
        // Moved out so the joins run without the mutex, which workers need to finish their last
        // job's bookkeeping.
        workers = std::move(state.workers);
        state.workers.clear();
        notStarted = std::move(state.queue);
        state.queue.clear();
    }
    state.work.notify_all();
    for (auto& worker : workers) {
        // Waits for a running job however long it takes. A job must not call Shutdown itself, as
        // its worker cannot join itself.
        worker.join();
    }
    for (auto& job : notStarted) {
        // Runs on the calling thread, after every worker has ended.
        job->Cancel();
    }
    notStarted.clear();
    {
        std::lock_guard lock(state.mutex);
        // The cancelled jobs were still counted, as only workers lower the number.
        state.pending = 0;
    }
    state.activity.notify_all();
}

bool JobPool::IsShutDown() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.shutDown;
}

size_t JobPool::WorkerCount() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.workers.size();
}

void JobPool::Restart() {
    // Does nothing on a pool already shut down; a running one is stopped first and its queued jobs
    // cancelled. New workers start at the next Submit.
    Shutdown();
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.shutDown = false;
    state.stopping = false;
    state.unseenFinished = 0;
}

}  // namespace Engine
