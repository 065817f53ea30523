#include "game/levels/001-100/Level19/Level19Scene.h"

namespace Plumwick::Levels {

void BuildLevel19Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
