#pragma once

#include <functional>

namespace Engine {

// Points of the frame where packages above the scene core hook in.
enum class FrameStage {
    Input,        // pointer and key events, sensor backends
    PhysicsStep,  // once per fixed step, after FixedUpdate
    Tweens,       // after LateUpdate
    Render,       // after the destroy queue
};

// One frame, in the engine's order: input, the main-thread queue, fixed steps (FixedUpdate,
// physics, physics-step routines), Start and Update, routines, task continuations, LateUpdate,
// tweens, the destroy queue, render, end-of-frame routines.
class FrameLoop final {
public:
    using HookId = int;
    static HookId AddHook(FrameStage stage, std::function<void()> hook);
    static void RemoveHook(HookId id);
    static void Step(double unscaledSeconds);
    // Removes every hook; the engine packages add theirs again at the next boot.
    static void ClearHooks();
};

}  // namespace Engine
