#pragma once

#include <chrono>
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/JobPool.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/TaskScheduler.h"
#include "engine/time/Time.h"

namespace Plumwick::Testing {

// The async part of the engine's frame, as the frame loop runs it: time advances, the main-thread
// queue drains, then task continuations run. For tests that need tasks without the whole engine.
class AsyncLoop final {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;

    // Starts from a clean engine state on this thread, and leaves one behind.
    AsyncLoop() { ResetEngineState(); }
    ~AsyncLoop() { ResetEngineState(); }
    AsyncLoop(const AsyncLoop&) = delete;
    AsyncLoop& operator=(const AsyncLoop&) = delete;

    static void Step(double seconds = FRAME_SECONDS) {
        Engine::detail::TimeControl::BeginFrame(seconds);
        Engine::MainThreadQueue::Drain();
        Engine::TaskScheduler::RunPending();
    }

    static void Steps(int frames, double seconds = FRAME_SECONDS) {
        for (int i = 0; i < frames; ++i) {
            Step(seconds);
        }
    }

    // Steps until done() holds or maxFrames have run; returns done().
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
        }
        return done();
    }

    // Steps until done() holds, waiting for the job pool's workers between frames (bounded by a
    // generous wall-clock limit, never a sleep).
    static bool StepUntilWithJobs(const std::function<bool()>& done,
                                  std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Engine::JobPool::WaitForActivity(std::chrono::milliseconds(100));
            Step();
        }
        return done();
    }

    static void ResetEngineState() {
        Engine::JobPool::Restart();
        Engine::TaskScheduler::Reset();
        Engine::MainThreadQueue::Reopen();
        Engine::TaskScheduler::Reset();
        Engine::detail::ResetApplicationExit();
        Engine::detail::TimeControl::Reset();
    }
};

}  // namespace Plumwick::Testing
