#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace Plumwick {

// The actions the debug console shows as buttons, each listed under its category.
class DebugConsoleOptions final {
public:
    static constexpr const char* ECONOMY_CATEGORY = "Economy";

    struct Action final {
        std::string category;
        std::string name;
        std::function<Engine::Task<>()> run;
    };

    static DebugConsoleOptions& Current();

    const std::vector<Action>& Actions() const { return _actions; }

    // Through the economy, so the coin events, the achievement rule and the wallet follow.
    Engine::Task<> Get1000Coins();
    // Spends the cached balance: the balance becomes 0.
    Engine::Task<> Set0Coin();

private:
    DebugConsoleOptions();

    std::vector<Action> _actions;
};

}  // namespace Plumwick
