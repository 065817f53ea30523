#pragma once

#include <functional>

#include "core/Utilities/TimeHelper.h"
#include "engine/async/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::KerboLibs::Utilities {

using Condition = std::function<bool()>;
using Action = std::function<void()>;

// The shared host of routines that must outlive every scene, and a library of ready routines.
// Each factory returns a routine that does nothing until it is started.
class CoroutineManager final : public Engine::Component {
public:
    // The shared host; made on first use, none while the application quits.
    static CoroutineManager* Instance();

    static Engine::Routine RunDelayedCoroutine(float delayInSeconds, Action action,
                                               Condition interruptCondition = {},
                                               FrameTimeFunction deltaTimeFunction = {});
    static Engine::Routine RunDelayedInFramesCoroutine(Action action, int delayInFrames = 1);
    static Engine::Routine LerpCoroutine(std::function<void(float)> lerpAction, Action completedAction = {},
                                         Condition interruptCondition = {},
                                         FrameTimeFunction deltaTimeFunction = {},
                                         float durationInSeconds = 1.0f, bool useFixedUpdate = false);
    static Engine::Routine WaitForSecondsCoroutine(float duration, FrameTimeFunction deltaTimeFunction = {},
                                                   Condition interruptCondition = {});
    static Engine::Routine WaitForFramesCoroutine(int delayInFrames = 1);
    static Engine::Routine RunInEveryUpdateForAWhileCoroutine(float duration, Action actionToRepeat,
                                                              Action completedAction = {},
                                                              Condition interruptCondition = {},
                                                              FrameTimeFunction deltaTimeFunction = {});
    static Engine::Routine RunPeriodicallyForAWhileCoroutine(float duration, float period,
                                                             Action actionToRepeat, float firstTimeDelay = 0,
                                                             Action completedAction = {},
                                                             Condition interruptCondition = {},
                                                             FrameTimeFunction deltaTimeFunction = {});
    static Engine::Routine RunForeverInEveryUpdateCoroutine(Action actionToRepeat,
                                                            Action completedAction = {},
                                                            Condition interruptCondition = {});

    // The one wait-for-physics-step instruction every fixed-step interpolation yields.
    static const Engine::Wait::Instruction& WaitForFixedUpdate();

    static bool IsQuitting() { return s_isQuitting; }
    // A new boot in the same process starts before any quit.
    static void OnSubsystemRegistration() { s_isQuitting = false; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static inline Engine::Ref<CoroutineManager> s_instance;
    static inline bool s_isQuitting = false;
};

// Starts and stops routines on an owner, or on the shared host when the owner is missing or gone.
class CoroutineManagerExtensions final {
public:
    static Engine::RoutineHandle StartCoroutine(Engine::Routine routine,
                                                const Engine::Ref<Engine::Component>& coroutineOwner = {});
    static void StopCoroutine(const Engine::RoutineHandle& coroutine,
                              const Engine::Ref<Engine::Component>& coroutineOwner = {});
};

// A one-at-a-time release of memory nothing uses any more.
class MemoryCleaner final {
public:
    static void CleanUp();
    static bool IsRunning();
};

}  // namespace KerboStudio::KerboLibs::Utilities
