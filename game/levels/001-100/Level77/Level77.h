#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/levels/kit/tilt/TiltBallIntoBoxLevel.h"

namespace Plumwick::Tools {
class Dragger;
}

namespace Plumwick::Levels {

// Tilt the phone to roll the ball into the box, past draggable blocks that are only in the way.
// Its question text is not used.
class Level77 final : public TiltBallIntoBoxLevel {
public:
    std::vector<Engine::Ref<Tools::Dragger>> draggers;

protected:
    void OnBallInBox() override;
};

}  // namespace Plumwick::Levels
