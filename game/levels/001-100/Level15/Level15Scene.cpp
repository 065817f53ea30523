#include "game/levels/001-100/Level15/Level15Scene.h"

namespace Plumwick::Levels {

void BuildLevel15Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
