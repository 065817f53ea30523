#include "game/levels/001-100/Level9/Level9Scene.h"

namespace Plumwick::Levels {

void BuildLevel9Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
