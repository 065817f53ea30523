#include "game/levels/001-100/Level18/Level18Scene.h"

namespace Plumwick::Levels {

void BuildLevel18Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
