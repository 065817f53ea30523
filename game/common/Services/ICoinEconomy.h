#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Plumwick::Economy {

// The economy manager's coins as the folders below it see them: the achievement rules take its
// coin grants, the purchase grant step pays into it. Main thread.
class ICoinEconomy {
public:
    virtual ~ICoinEconomy() = default;

    virtual void SetCoinEarnedHandler(std::function<void(int32_t)> handler) = 0;
    virtual Engine::Task<> AddCoinAsync(int32_t amount) = 0;
    virtual Engine::Task<bool> AddCoinForGrantAsync(int32_t amount, std::string grantId) = 0;
};

}  // namespace Plumwick::Economy
