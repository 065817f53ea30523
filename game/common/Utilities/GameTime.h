#pragma once

#include "engine/async/Task.h"

namespace Plumwick {

// Waits in scaled game time, as the start-up's pauses are meant (the engine's Delay runs on real time).
class GameTime final {
public:
    GameTime() = delete;

    // Resumes on the first frame at which `seconds` of game time have passed; 0 or less at once.
    // With endOnQuit it also ends, early, once the application is quitting; answers false then.
    static Engine::Task<bool> WaitSecondsAsync(double seconds, bool endOnQuit = false);
};

}  // namespace Plumwick
