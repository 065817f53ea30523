#include "game/levels/001-100/Level1/Level1Scene.h"

namespace Plumwick::Levels {

void BuildLevel1Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
