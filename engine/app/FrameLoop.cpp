/*
 * Advances the engine by one frame and runs the registered hooks at their stages. All hooks sit in
 * one list, so those of the same stage run in the order in which they were added. Step opens the
 * frame's time before anything else, so the work that follows runs under the new frame's clock.
 */
#include "engine/app/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/async/MainThreadQueue.h"
#include "engine/async/Routine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Engine {
namespace {

struct Hook {
    FrameLoop::HookId id;
    FrameStage stage;
    std::function<void()> run;
};

struct FrameLoopState {
    std::vector<Hook> hooks;
    FrameLoop::HookId nextId = 1;
};

FrameLoopState s_loop;

void RunHooks(FrameStage stage) {
    // The size is read again on each round because a hook may add others while it runs; one added
    // for the current stage still runs in this pass.
    for (size_t i = 0; i < s_loop.hooks.size(); ++i) {
        if (s_loop.hooks[i].stage != stage) {
            continue;
        }
        // The copy keeps the callable alive if the hook removes itself or the list reallocates
        // during the call.
        const auto run = s_loop.hooks[i].run;
        try {
            run();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

}  // namespace

FrameLoop::HookId FrameLoop::AddHook(FrameStage stage, std::function<void()> hook) {
    const HookId id = s_loop.nextId++;
    s_loop.hooks.push_back(Hook{id, stage, std::move(hook)});
    return id;
}

void FrameLoop::RemoveHook(HookId id) {
    std::erase_if(s_loop.hooks, [id](const Hook& h) { return h.id == id; });
}

void FrameLoop::Step(double unscaledSeconds) {
    detail::TimeControl::BeginFrame(unscaledSeconds);
    RunHooks(FrameStage::Input);
    MainThreadQueue::Drain();

    // Each fixed step runs from FixedUpdate through physics to its routines before the next one
    // begins.
    const int fixedSteps = detail::TimeControl::TakeFixedSteps();
    for (int i = 0; i < fixedSteps; ++i) {
        detail::TimeControl::BeginFixedStep();
        detail::Lifecycle::RunFixedUpdate();
        RunHooks(FrameStage::PhysicsStep);
        detail::RoutineScheduler::RunFixedStep();
        detail::TimeControl::EndFixedStep();
    }

    detail::Lifecycle::RunStartAndUpdate();
    detail::RoutineScheduler::RunFrame();
    TaskScheduler::RunPending();
    detail::Lifecycle::RunLateUpdate();
    RunHooks(FrameStage::Tweens);
    // Flushing after the tweens and before the render hooks lets objects queued for destruction up
    // to this point go before rendering.
    detail::Lifecycle::FlushDestroyed();
    RunHooks(FrameStage::Render);
    detail::RoutineScheduler::RunEndOfFrame();
}

void FrameLoop::ClearHooks() {
    // The id counter returns to 1 as well, so an id kept from before must not reach RemoveHook
    // later: it may name a new hook.
    s_loop = FrameLoopState{};
}

}  // namespace Engine
