/*
 * Starts the engine, drives its frames and takes it down again, through static calls that share
 * one boot flag and the options kept from the boot. Boot readies the data folder, the main-thread
 * queue, the job pool and the clock before the packages hook in and the first scene loads. The
 * frame calls all end in FrameLoop::Step. Shutdown lets quit callbacks and saves go first, then
 * waits for pending work, then closes the pool and the queue, and resets the run state last.
 */
#include "engine/app/Runtime.h"

#include <chrono>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/LoadHooks.h"
#include "engine/app/RunState.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/JobPool.h"
#include "engine/async/MainThreadQueue.h"
#include "engine/async/Task.h"
#include "engine/audio/Audio.h"
#include "engine/content/ContentServices.h"
#include "engine/content/DataFolder.h"
#include "engine/content/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Rendering.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/GlyphPrewarm.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"

namespace Engine {
namespace {

bool s_booted = false;
RuntimeOptions s_options;

// Engine packages hook into the frame loop at every boot (Shutdown clears the hooks): one line each.
void InstallEnginePackages() {
    Input::Install();
    Tweens::Install();  // before physics: physics-step tweens move bodies ahead of the world step
    Physics2D::Install();
    Rendering::Install();
    // After rendering: it spends what the frame left.
    GlyphPrewarm::Install();
    UI::Install();  // after input and tweens: its hooks run after routing and after the tweens
    Audio::Install();
    Device::Install();
    ContentServices::Install();
}

}  // namespace

std::optional<std::string> Runtime::Boot(const RuntimeOptions& options) {
    if (s_booted) {
        throw std::logic_error("Runtime::Boot: already booted");
    }
    DataFolder::SetPath(options.dataDir ? *options.dataDir : DataFolder::DefaultPath());
    if (auto error = DataFolder::Prepare()) {
        return error;
    }
    s_options = options;
    // Set before the remaining steps, so an exception from a load hook or the scene load leaves
    // the runtime booted: Shutdown has to run before Boot is accepted again. A data folder error
    // returns earlier and leaves both flag and options untouched.
    s_booted = true;
    // A runtime shut down earlier in this process (tests boot twice) reopens its queue.
    if (MainThreadQueue::IsShutDown()) {
        MainThreadQueue::Reopen();
        // The last Shutdown fired the exit cancellation; without a fresh source,
        // ApplicationExitToken would hand out tokens that are already cancelled.
        detail::ResetApplicationExit();
    }
    if (JobPool::IsShutDown()) {
        JobPool::Restart();
    }
    MainThreadQueue::BindMainThread();
    detail::TimeControl::Reset();
    if (options.headless) {
        const int64_t start = options.virtualStartUtcMilliseconds
                                  ? *options.virtualStartUtcMilliseconds
                                  : std::chrono::duration_cast<std::chrono::milliseconds>(
                                        std::chrono::system_clock::now().time_since_epoch())
                                        .count();
        Clock::UseVirtualClock(start);
    } else {
        Clock::UseSystemClock();
    }
    detail::ApplicationControl::SetPlaying(true);
    PlayerPrefs::Load();
    InstallEnginePackages();

    LoadHooks::Run(LoadPhase::SubsystemRegistration);
    LoadHooks::Run(LoadPhase::BeforeSceneLoad);
    if (options.firstScene) {
        SceneManager::LoadScene(*options.firstScene, LoadSceneMode::Single);
    }
    // Runs even when no first scene was given.
    LoadHooks::Run(LoadPhase::AfterSceneLoad);
    return std::nullopt;
}

bool Runtime::IsBooted() {
    return s_booted;
}
const RuntimeOptions& Runtime::Options() {
    return s_options;
}

void Runtime::Frame() {
    Frame(s_options.frameSeconds);
}

void Runtime::Frame(double unscaledSeconds) {
    if (!s_booted) {
        throw std::logic_error("Runtime::Frame: not booted");
    }
    FrameLoop::Step(unscaledSeconds);
}

void Runtime::Frames(int count) {
    // A count of zero or less steps nothing, and then the booted check in Frame is not reached
    // either.
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Runtime::FrameAfterPendingJobs(std::chrono::milliseconds mostWait) {
    const auto until = std::chrono::steady_clock::now() + mostWait;
    while (JobPool::PendingCount() > 0 && std::chrono::steady_clock::now() < until) {
        // Returns early when a job finishes, so the loop counts the pending jobs again after each
        // wake. With one hung job and the default 250 ms, it waits in slices of up to 5 ms and
        // then steps the frame anyway.
        JobPool::WaitForActivity(std::chrono::milliseconds(5));
    }
    Frame();
}

void Runtime::RunFor(double seconds) {
    const double end = Time::RealtimeSinceStartupAsDouble() + seconds;
    // The 1e-9 absorbs rounding in summed frame lengths. If the clock stands at 0.9999999999 with
    // an end of 1.0, the sum passes the end and the loop stops instead of stepping one frame too
    // many.
    while (Time::RealtimeSinceStartupAsDouble() + 1e-9 < end && !Application::QuitRequested()) {
        Frame();
    }
}

void Runtime::Shutdown() {
    if (!s_booted) {
        return;
    }
    detail::ApplicationControl::SetQuitting(true);
    detail::Lifecycle::DispatchQuit();
    // After the quit callbacks, so that preferences they change are saved too.
    PlayerPrefs::Save();

    // Saves and file jobs finish on their workers; their results still reach the main thread.
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(s_options.quitWaitSeconds));
    while (true) {
        // Drained before the count is read, because a result delivered here may submit another
        // job, which must keep the loop going.
        MainThreadQueue::Drain();
        TaskScheduler::RunPending();
        if (JobPool::PendingCount() == 0 || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        JobPool::WaitForActivity(std::chrono::milliseconds(20));
    }
    // A job leaves the pending count after Execute returns, so the last one may have posted its
    // result between the loop's drain and its check.
    MainThreadQueue::Drain();
    TaskScheduler::RunPending();
    if (JobPool::PendingCount() > 0) {
        Log::Warning("Quit: pending jobs did not finish in time and were dropped");
    }

    detail::FireApplicationExit();
    // The pool closes before the queue: a job still running may post to the queue until its worker
    // is joined.
    JobPool::Shutdown();
    MainThreadQueue::Shutdown();

    ResetRunState();
    // Cleared last, so code run by the teardown still sees a booted runtime and cannot boot
    // another one in the middle of it.
    s_booted = false;
}

}  // namespace Engine
