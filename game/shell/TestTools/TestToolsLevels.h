#pragma once

#include "game/levels/framework/LevelFinishStatus.h"

namespace Plumwick::TestTools {

// Finishes the current level through the service locator's level manager; without one, an error line.
void FinishCurrentLevel(Levels::LevelFinishStatus status);

}  // namespace Plumwick::TestTools
