#pragma once

#include "engine/async/Task.h"
#include "engine/scene/Event.h"

namespace Plumwick::Analytics {

// The analytics start-up: the dependency check, crash reporting, the release of the event queue
// together with remote configuration's first cycle, then readiness on the main thread. Main thread.
class FirebaseManager final {
public:
    FirebaseManager() = delete;

    // Never fails. A failed dependency check is logged and ends the start-up (events stay queued);
    // a second call runs it again, while one after a successful start-up completes at once.
    static Engine::Task<> InitAsync();
    // Any thread.
    static bool IsInitialized();
    // Raised once the start-up has ended well; a handler added afterwards is called at once and not kept.
    static Engine::LatchedEvent<>& OnInitialized();

    // Tests only: not initialised, no handlers, the analytics stand-in's controls reset.
    static void ResetForTests();
};

}  // namespace Plumwick::Analytics
