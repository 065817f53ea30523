#pragma once

#include "game/levels/framework/LevelBase.h"

namespace Plumwick::Levels {

// The base every level class derives from.
class MainLevelBase : public LevelBase {
protected:
    void Awake() override {}
};

}  // namespace Plumwick::Levels
