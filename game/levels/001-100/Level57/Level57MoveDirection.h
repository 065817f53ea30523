#pragma once

namespace Plumwick::Levels {

// A swipe of level 57; grid y grows downward, so Up goes to smaller y.
enum class Level57MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace Plumwick::Levels
