#pragma once

namespace KerboStudio::Core {

// Forgets the core layer's run state: the countdowns, the time and connection checks, and the
// request bus's handlers. Main thread, once the engine has shut down.
void ResetRunState();

}  // namespace KerboStudio::Core
