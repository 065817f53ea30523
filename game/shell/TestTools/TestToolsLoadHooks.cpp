// Puts the debug console into the game program of a test build. Nothing calls into this file: the
// program's link pulls it in by the anchor below, and its registration runs before main.
#include "engine/app/LoadHooks.h"
#include "game/shell/TestTools/DebugConsole.h"

extern "C" {
extern const int plumwick_test_tools_anchor;
const int plumwick_test_tools_anchor = 1;
}

namespace {

const bool s_registered = [] {
    Engine::LoadHooks::Register(Engine::LoadPhase::AfterSceneLoad, "DebugConsole.Install",
                                [] { Plumwick::DebugConsole::Install(); });
    return true;
}();

}  // namespace
