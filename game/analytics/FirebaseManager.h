#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Analytics {

// Starts analytics: its event queue and remote configuration (fetch and activation). Main thread.
class FirebaseManager final {
public:
    FirebaseManager() = delete;

    // Never fails: a failed fetch leaves remote configuration on its defaults.
    static Engine::Task<> InitAsync();
    static bool IsInitialized();
    // Raised when InitAsync has started both.
    static Engine::Event<>& OnInitialized();

    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
