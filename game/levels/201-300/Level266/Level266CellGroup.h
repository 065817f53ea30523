#pragma once

#include <vector>

namespace Plumwick::Levels {

// Cells (0 to 8) that must end in one colour of their own; an empty group never lets the level
// be won.
struct Level266CellGroup {
    std::vector<int> cellIndices;
};

}  // namespace Plumwick::Levels
