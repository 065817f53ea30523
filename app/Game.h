#pragma once

namespace Plumwick::App {

// Registers everything the game hooks into the engine before a boot: load-time hooks of each
// layer, settings, and the scenes. Called once before every Runtime::Boot.
void RegisterGame();

}  // namespace Plumwick::App
