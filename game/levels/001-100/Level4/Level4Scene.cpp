#include "game/levels/001-100/Level4/Level4Scene.h"

namespace Plumwick::Levels {

void BuildLevel4Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
