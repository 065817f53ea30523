#pragma once

namespace Plumwick::Levels {

// The part of the picture a tile shows, row by row from the top left.
enum class Level147_PatternType {
    TopLeft = 0,
    TopMiddle = 1,
    TopRight = 2,
    MiddleLeft = 3,
    MiddleMiddle = 4,
    MiddleRight = 5,
    BottomLeft = 6,
    BottomMiddle = 7,
    BottomRight = 8,
};

}  // namespace Plumwick::Levels
