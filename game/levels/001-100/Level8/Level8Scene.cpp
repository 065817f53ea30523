#include "game/levels/001-100/Level8/Level8Scene.h"

namespace Plumwick::Levels {

void BuildLevel8Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
