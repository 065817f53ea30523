#pragma once

#include <functional>
#include <string>

namespace Engine {

// The start-up phases in which subsystems hook themselves in, in this order.
enum class LoadPhase {
    // Before anything else (buses reset here).
    SubsystemRegistration,
    // Before the first scene loads (dispatchers and providers that must exist early).
    BeforeSceneLoad,
    // After the first scene has loaded.
    AfterSceneLoad,
};

class LoadHooks final {
public:
    // Hooks of one phase run in registration order; a hook that throws is logged and the rest run.
    static void Register(LoadPhase phase, std::string name, std::function<void()> hook);
    static void Run(LoadPhase phase);
    static void Clear();
};

}  // namespace Engine
