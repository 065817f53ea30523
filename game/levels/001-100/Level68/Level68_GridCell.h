#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Tools {
class AutoColorTween;
}

namespace Plumwick::Levels {

// One cell of level 68's grid; its own world position is where the ball goes.
class Level68_GridCell final : public Engine::Component {
public:
    Engine::Ref<Tools::AutoColorTween> gridFillColorTween;
    Engine::Ref<Tools::AutoColorTween> gridFrameColorTween;
    // Grid coordinates, unique in the level.
    glm::ivec2 Position{0, 0};
    bool isWalkable = true;
    bool isStart = false;
    bool isTarget = false;

    // Out of line: the tweens are only named here.
    Tools::AutoColorTween* GridFillColorTween() const;
    Tools::AutoColorTween* GridFrameColorTween() const;
    bool IsWalkable() const { return isWalkable; }
    bool IsStart() const { return isStart; }
    bool IsTarget() const { return isTarget; }
};

}  // namespace Plumwick::Levels
