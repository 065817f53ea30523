#include "game/levels/001-100/Level7/Level7Scene.h"

namespace Plumwick::Levels {

void BuildLevel7Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
