#include "game/levels/001-100/Level5/Level5Scene.h"

namespace Plumwick::Levels {

void BuildLevel5Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
