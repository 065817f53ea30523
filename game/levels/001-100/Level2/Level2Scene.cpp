#include "game/levels/001-100/Level2/Level2Scene.h"

namespace Plumwick::Levels {

void BuildLevel2Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
