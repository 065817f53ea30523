#pragma once

#include "engine/scene/Component.h"
#include "game/levels/201-300/Level203/Level203.h"

namespace Plumwick::Levels {

// A slot's trigger area in one of the two columns; the level fills in where it stands.
class Level203Slot final : public Engine::Component {
public:
    Level203::ColumnSide side = Level203::ColumnSide::Left;
    int index = 0;
};

}  // namespace Plumwick::Levels
