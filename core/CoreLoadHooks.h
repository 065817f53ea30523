#pragma once

namespace KerboStudio::Core {

// Hooks the core framework into the engine's start-up phases: the request bus is emptied before
// anything else, the main-thread dispatcher is made before the first scene.
void RegisterLoadHooks();

}  // namespace KerboStudio::Core
