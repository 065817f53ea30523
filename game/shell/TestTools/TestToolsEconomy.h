#pragma once

#include <cstdint>

#include "engine/async/Task.h"

namespace Plumwick::TestTools {

// The coin cheats' work, shared by the console actions and the test buttons. A missing economy or
// coin cache is a fault of the task.
Engine::Task<> AddCoinsAsync(int32_t amount);
// Spends the cached balance, so the balance becomes 0.
Engine::Task<> ClearCoinsAsync();

}  // namespace Plumwick::TestTools
