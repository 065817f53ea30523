#pragma once

namespace Plumwick::Levels {

// The paint an area of level 50 holds.
enum class Level50PaintingColor { None = 0, Yellow = 1, Purple = 2, Blue = 3 };

}  // namespace Plumwick::Levels
