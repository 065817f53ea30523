#include "game/levels/001-100/Level12/Level12Scene.h"

namespace Plumwick::Levels {

void BuildLevel12Scene(Engine::Scene&) {}

}  // namespace Plumwick::Levels
