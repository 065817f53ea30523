#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace Plumwick::Levels {

// A stop of the triangle's network; links are one-way unless both nodes list each other. The
// order of the list breaks ties between equal ways on.
class Level167_PathNode final : public Engine::Component {
public:
    std::vector<Engine::Ref<Level167_PathNode>> Neighbors;
};

}  // namespace Plumwick::Levels
