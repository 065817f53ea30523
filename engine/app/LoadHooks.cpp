/*
 * Stores named start-up callbacks in one list and runs those of the requested phase, logging a
 * failure under the hook's name.
 */
#include "engine/app/LoadHooks.h"

#include <vector>

#include "engine/log/Log.h"

namespace Engine {
namespace {

struct Hook {
    LoadPhase phase;
    std::string name;
    std::function<void()> run;
};

// The list is created on first use, so static initialisers in other source files can register
// hooks whatever their order.
std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void LoadHooks::Register(LoadPhase phase, std::string name, std::function<void()> hook) {
    Hooks().push_back(Hook{phase, std::move(name), std::move(hook)});
}

void LoadHooks::Run(LoadPhase phase) {
    // Iterates over a copy, so a hook may register or clear hooks while it runs; those added
    // meanwhile wait for a later Run.
    const std::vector<Hook> hooks = Hooks();
    for (const Hook& hook : hooks) {
        if (hook.phase != phase) {
            continue;
        }
        try {
            hook.run();
        } catch (const std::exception& e) {
            Log::Error("load hook " + hook.name + " failed");
            Log::Exception(e);
        }
    }
}

void LoadHooks::Clear() {
    Hooks().clear();
}

}  // namespace Engine
