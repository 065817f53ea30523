#include "game/levels/001-100/Level11/Level11Scene.h"

namespace Plumwick::Levels {

void BuildLevel11Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
