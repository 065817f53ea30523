#include "game/levels/001-100/Level6/Level6Scene.h"

namespace Plumwick::Levels {

void BuildLevel6Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
