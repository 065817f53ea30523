#include "game/levels/001-100/Level100/Level100Scene.h"

namespace Plumwick::Levels {

void BuildLevel100Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
