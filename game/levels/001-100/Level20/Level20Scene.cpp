#include "game/levels/001-100/Level20/Level20Scene.h"

namespace Plumwick::Levels {

void BuildLevel20Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
