#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::KerboLibs::Utilities {

// Where work that arrives on another thread (SDK callbacks) is handed to the main thread. The
// queue is the engine's main-thread queue, drained once a frame at a fixed point; this component
// is the object the game's start-up creates for it.
class ThreadDispatcher final : public Engine::Component {
public:
    // Load-time hook before the first scene: creates the "ThreadDispatcher" object.
    static void Init();
    // Any thread. Runs on the main thread at the next drain (this frame's, when it has not run yet).
    static void AddAction(std::function<void()> action);
    static ThreadDispatcher* Instance() { return s_instance.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static inline Engine::Ref<ThreadDispatcher> s_instance;
};

}  // namespace KerboStudio::KerboLibs::Utilities
