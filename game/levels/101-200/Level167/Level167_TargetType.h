#pragma once

namespace Plumwick::Levels {

// The ball colours, in the default order of collection.
enum class Level167_TargetType { Red = 0, Green = 1, Blue = 2, Yellow = 3 };

}  // namespace Plumwick::Levels
