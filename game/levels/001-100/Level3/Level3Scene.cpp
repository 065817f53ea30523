#include "game/levels/001-100/Level3/Level3Scene.h"

namespace Plumwick::Levels {

void BuildLevel3Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
