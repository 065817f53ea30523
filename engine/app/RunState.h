#pragma once

namespace Engine {

// Forgets the engine's run state, so another boot can follow: every scene and component, the
// routines and task continuations, the frame and load hooks, the caches' releasers, the
// application and preference state, and the data folder. The scenes go first, while what their
// objects' destructors reach is still there. Main thread, with the job pool and the main-thread
// queue already shut down (Runtime::Shutdown calls it last).
void ResetRunState();

}  // namespace Engine
