/*
 * Stores the grid cell and corner count that a shape is given.
 */
#include "game/levels/001-100/Level100/Level100_Shape.h"

namespace Plumwick::Levels {

void Level100_Shape::Define(const glm::ivec2& gridIndex, int cornerCount) {
    _gridIndex = gridIndex;
    _cornerCount = cornerCount;
}

}  // namespace Plumwick::Levels
