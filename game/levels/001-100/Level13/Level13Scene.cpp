#include "game/levels/001-100/Level13/Level13Scene.h"

namespace Plumwick::Levels {

void BuildLevel13Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
