#pragma once

namespace Plumwick {

// Forgets the game layer's run state as a new process would start without it: the start-up's and
// the level flow's statics, the offers, purchases, ads and analytics managers, the shell's
// managers, and last the outside-service stand-ins they call. Records on disk and the registered
// level scenes stay. Main thread, once the engine has shut down.
void ResetRunState();

}  // namespace Plumwick
