#pragma once

#include <cstdint>

namespace Plumwick::Levels {

// The status of one level number in the progression record; stored as its integer value.
enum class LevelStatus : int32_t { Completed = 0, Skipped = 1, Current = 2, Locked = 3 };

}  // namespace Plumwick::Levels
