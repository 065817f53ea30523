#include "game/levels/001-100/Level16/Level16Scene.h"

namespace Plumwick::Levels {

void BuildLevel16Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
