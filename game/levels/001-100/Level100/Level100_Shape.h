#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace Plumwick::Levels {

// A shape on a grid cell of level 100: it wants as many circles pointing at it as it has corners.
class Level100_Shape final : public Engine::Component {
public:
    // The count found by the level's last check.
    int CurrentCornerAmount = 0;

    // Scene builders set the scene's values through this, once, before the scene starts.
    void Define(const glm::ivec2& gridIndex, int cornerCount);

    // x the column, y the row.
    const glm::ivec2& GridIndex() const { return _gridIndex; }
    int CornerCount() const { return _cornerCount; }

    void SetCurrentCornerAmount(int correctedCornerAmount) { CurrentCornerAmount = correctedCornerAmount; }

private:
    glm::ivec2 _gridIndex{0, 0};
    int _cornerCount = 3;
};

}  // namespace Plumwick::Levels
