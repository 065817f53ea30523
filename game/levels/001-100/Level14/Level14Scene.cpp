#include "game/levels/001-100/Level14/Level14Scene.h"

namespace Plumwick::Levels {

void BuildLevel14Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
