/*
 * Registers the console's coin actions in one shared object. Their lambdas hold its address, which
 * works because the object is a function-local static that lives until the program ends; a copy's
 * actions would still call the original.
 */
#include "game/shell/TestTools/DebugConsoleOptions.h"

#include "game/shell/TestTools/TestToolsEconomy.h"

namespace Plumwick {

DebugConsoleOptions& DebugConsoleOptions::Current() {
    static DebugConsoleOptions options;
    return options;
}

DebugConsoleOptions::DebugConsoleOptions() {
    _actions.push_back({ECONOMY_CATEGORY, "Get1000Coins", [this] { return Get1000Coins(); }});
    _actions.push_back({ECONOMY_CATEGORY, "Set0Coin", [this] { return Set0Coin(); }});
}

Engine::Task<> DebugConsoleOptions::Get1000Coins() {
    Engine::Task<> add = TestTools::AddCoinsAsync(1000);
    co_await add;
}

Engine::Task<> DebugConsoleOptions::Set0Coin() {
    Engine::Task<> clear = TestTools::ClearCoinsAsync();
    co_await clear;
}

}  // namespace Plumwick
