#pragma once

#include <cstdint>

namespace Plumwick::Levels {

// How a level ended.
enum class LevelFinishStatus : int32_t { Success = 0, Fail = 1, Skip = 2 };

}  // namespace Plumwick::Levels
