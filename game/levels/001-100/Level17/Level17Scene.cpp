#include "game/levels/001-100/Level17/Level17Scene.h"

namespace Plumwick::Levels {

void BuildLevel17Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
