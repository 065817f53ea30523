#include "game/levels/001-100/Level10/Level10Scene.h"

namespace Plumwick::Levels {

void BuildLevel10Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
