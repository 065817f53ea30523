/*
 * Builds time- and frame-based routines and runs them on a given owner or on one shared host that
 * survives scene changes. The timed routines add up a frame-time function, by default the one from
 * TimeHelper, and test their end after each yield, so they overrun to a whole frame. What an
 * interrupt does differs between them: some end silently, others still call the completion action.
 * The memory clean-up at the end is itself such a routine, started on the shared host and limited
 * to one at a time by a lock.
 */
#include "core/Utilities/CoroutineManager.h"

#include <mutex>

#include "engine/app/Application.h"
#include "engine/content/Resources.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::KerboLibs::Utilities {

using Engine::Routine;
namespace Wait = Engine::Wait;

CoroutineManager* CoroutineManager::Instance() {
    if (CoroutineManager* host = s_instance.Get()) {
        return host;
    }
    // No host is created once quitting has begun, so callers must handle null.
    if (s_isQuitting || Engine::Application::IsQuitting()) {
        return nullptr;
    }
    // The new component is not taken from this call: Awake stores it in s_instance, which the
    // return below relies on.
    Engine::SceneObject::Create("CoroutineManager").AddComponent<CoroutineManager>();
    return s_instance.Get();
}

void CoroutineManager::Awake() {
    // A second host destroys its whole scene object and leaves the first one registered.
    if (s_instance && s_instance.Get() != this) {
        Engine::Destroy(GetSceneObject());
        return;
    }
    s_instance = Engine::Ref<CoroutineManager>(this);
    s_isQuitting = false;
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void CoroutineManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the reference to the real host.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void CoroutineManager::OnApplicationQuit() {
    s_isQuitting = true;
}

const Wait::Instruction& CoroutineManager::WaitForFixedUpdate() {
    static const Wait::Instruction s_waitForFixedUpdate = Wait::FixedUpdate();
    return s_waitForFixedUpdate;
}

Routine CoroutineManager::WaitForSecondsCoroutine(float duration, FrameTimeFunction deltaTimeFunction,
                                                  Condition interruptCondition) {
    const FrameTimeFunction& frameTime = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    float elapsed = 0;
    while (true) {
        // Time is added before the yield and compared after it, so even a zero duration waits one
        // frame. With a duration of 1 and frames of 0.4, the sum goes 0.4, 0.8, 1.2 and the wait
        // ends after three frames.
        elapsed += frameTime();
        if (interruptCondition && interruptCondition()) {
            co_return;
        }
        co_yield Wait::NextFrame();
        if (elapsed >= duration) {
            co_return;
        }
    }
}

Routine CoroutineManager::RunDelayedCoroutine(float delayInSeconds, Action action,
                                              Condition interruptCondition,
                                              FrameTimeFunction deltaTimeFunction) {
    // An interrupt ends only the nested wait, so it cuts the delay short and the action still
    // runs.
    co_yield WaitForSecondsCoroutine(delayInSeconds, std::move(deltaTimeFunction),
                                     std::move(interruptCondition));
    if (action) {
        action();
    }
}

Routine CoroutineManager::RunDelayedInFramesCoroutine(Action action, int delayInFrames) {
    // With a delay of zero or less nothing is yielded and the action runs in the routine's first
    // step.
    for (int i = 0; i < delayInFrames; ++i) {
        co_yield Wait::NextFrame();
    }
    if (action) {
        action();
    }
}

Routine CoroutineManager::WaitForFramesCoroutine(int delayInFrames) {
    for (int i = 0; i < delayInFrames; ++i) {
        co_yield Wait::NextFrame();
    }
}

Routine CoroutineManager::LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction,
                                        Condition interruptCondition, FrameTimeFunction deltaTimeFunction,
                                        float durationInSeconds, bool useFixedUpdate) {
    // On this path completedAction is not called.
    if (!lerpAction) {
        Engine::Log::Error("LerpCoroutine --> lerpAction cannot be null!");
        co_return;
    }
    // A caller's function wins over both defaults; otherwise the step length matches the kind of
    // update the loop waits for.
    const FrameTimeFunction& frameTime =
        deltaTimeFunction ? deltaTimeFunction
                          : (useFixedUpdate ? TimeHelper::FixedDeltaTimeFunc() : TimeHelper::DeltaTimeFunc());
    const auto complete = [&] {
        if (completedAction) {
            completedAction();
        }
    };
    float t = 0;
    // Written as a negation so that NaN also lands here, along with zero and negative durations,
    // before the division below.
    if (!(durationInSeconds > 0)) {
        lerpAction(1.0f);
        complete();
        co_return;
    }
    while (true) {
        // An interrupt calls completedAction but leaves the value at the last t, without the final
        // 1.
        if (interruptCondition && interruptCondition()) {
            complete();
            co_return;
        }
        // With a duration of 1 and steps of 0.4, lerpAction receives 0, 0.4, 0.8 and then exactly
        // 1, because the overshoot to 1.2 is replaced after the yield.
        lerpAction(t);
        t += frameTime() / durationInSeconds;
        if (useFixedUpdate) {
            co_yield Wait::Instruction(WaitForFixedUpdate());
        } else {
            co_yield Wait::NextFrame();
        }
        if (t >= 1.0f) {
            lerpAction(1.0f);
            complete();
            co_return;
        }
    }
}

Routine CoroutineManager::RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                             Action completedAction,
                                                             Condition interruptCondition,
                                                             FrameTimeFunction deltaTimeFunction) {
    const FrameTimeFunction& frameTime = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    float elapsed = 0;
    while (true) {
        elapsed += frameTime();
        // An interrupt ends the routine without completedAction. Otherwise the action runs before
        // each yield, so at least once even for a zero duration.
        if (interruptCondition && interruptCondition()) {
            co_return;
        }
        if (actionToRepeat) {
            actionToRepeat();
        }
        co_yield Wait::NextFrame();
        if (elapsed >= duration) {
            if (completedAction) {
                completedAction();
            }
            co_return;
        }
    }
}

Routine CoroutineManager::RunPeriodicallyForAWhileCoroutine(float duration, float period,
                                                            Action actionToRepeat, float firstTimeDelay,
                                                            Action completedAction,
                                                            Condition interruptCondition,
                                                            FrameTimeFunction deltaTimeFunction) {
    const FrameTimeFunction frameTime = deltaTimeFunction ? deltaTimeFunction : TimeHelper::DeltaTimeFunc();
    if (firstTimeDelay > 0) {
        co_yield WaitForSecondsCoroutine(firstTimeDelay, frameTime, interruptCondition);
    }
    float elapsed = 0;
    while (true) {
        if (actionToRepeat) {
            actionToRepeat();
        }
        // Tested after the action, so an interrupt during the first delay or during a period still
        // lets the action run once more if the condition still holds. completedAction is then
        // skipped.
        if (interruptCondition && interruptCondition()) {
            co_return;
        }
        // The nested routine times one period while its action adds the same frames to the total.
        // With duration 1, period 0.5 and frames of 0.25, the action runs at 0 and 0.5, then the
        // total reaches 1. The lambdas may capture by reference because this routine's frame stays
        // suspended, with its locals, while the nested one runs.
        co_yield RunInEveryUpdateForAWhileCoroutine(
            period, [&elapsed, &frameTime] { elapsed += frameTime(); }, {},
            [&elapsed, duration, &interruptCondition] {
                return elapsed >= duration || (interruptCondition && interruptCondition());
            },
            frameTime);
        if (elapsed >= duration) {
            if (completedAction) {
                completedAction();
            }
            co_return;
        }
    }
}

Routine CoroutineManager::RunForeverInEveryUpdateCoroutine(Action actionToRepeat, Action completedAction,
                                                           Condition interruptCondition) {
    while (true) {
        // The condition is the only way this loop ends by itself, so here it does call
        // completedAction. If it holds from the start, the action never runs.
        if (interruptCondition && interruptCondition()) {
            if (completedAction) {
                completedAction();
            }
            co_return;
        }
        if (actionToRepeat) {
            actionToRepeat();
        }
        co_yield Wait::NextFrame();
    }
}

Engine::RoutineHandle CoroutineManagerExtensions::StartCoroutine(
    Routine routine, const Engine::Ref<Engine::Component>& coroutineOwner) {
    if (Engine::Component* owner = coroutineOwner.Get()) {
        return owner->StartCoroutine(std::move(routine));
    }
    CoroutineManager* host = CoroutineManager::Instance();
    // After quitting has begun there is no host to run on.
    return host != nullptr ? host->StartCoroutine(std::move(routine)) : Engine::RoutineHandle{};
}

// The target is chosen by the same rule as in StartCoroutine, so pass the owner the routine was
// started with.
void CoroutineManagerExtensions::StopCoroutine(const Engine::RoutineHandle& coroutine,
                                               const Engine::Ref<Engine::Component>& coroutineOwner) {
    if (Engine::Component* owner = coroutineOwner.Get()) {
        owner->StopCoroutine(coroutine);
        return;
    }
    // Returns before Instance could create a host merely to stop something on it.
    if (!Engine::Application::IsPlaying()) {
        return;
    }
    if (CoroutineManager* host = CoroutineManager::Instance()) {
        host->StopCoroutine(coroutine);
    }
}

namespace {

std::mutex s_lock;
Engine::RoutineHandle s_memoryCleanUpCoroutine;

// There is no garbage collector: a collection is the engine's release of unused assets, so the
// routine releases, waits for the release, and releases once more for what the first pass freed.
Routine CleanUpRoutine() {
    for (int pass = 0; pass < 2; ++pass) {
        Engine::Task<> release = Engine::Resources::UnloadUnusedAssetsAsync();
        // The predicate refers to this pass's release, which stays in the routine's frame until
        // the wait is over.
        Wait::Instruction untilReleased = Wait::Until([&release] { return release.IsCompleted(); });
        co_yield std::move(untilReleased);
    }
    // Taken only after the yields: CleanUp holds this non-recursive lock while it starts the
    // routine, so locking before the first yield could deadlock if the start ran the body at once.
    std::lock_guard lock(s_lock);
    s_memoryCleanUpCoroutine = {};
}

}  // namespace

void MemoryCleaner::CleanUp() {
    std::lock_guard lock(s_lock);
    // Testing and starting under one lock keeps two callers from both starting a routine. A call
    // made during a clean-up is dropped, not queued.
    if (!s_memoryCleanUpCoroutine.IsRunning()) {
        s_memoryCleanUpCoroutine = CoroutineManagerExtensions::StartCoroutine(CleanUpRoutine());
    }
}

bool MemoryCleaner::IsRunning() {
    std::lock_guard lock(s_lock);
    return s_memoryCleanUpCoroutine.IsRunning();
}

}  // namespace KerboStudio::KerboLibs::Utilities
