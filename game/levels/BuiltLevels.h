#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

// Each listed level's scene builder: its camera, its objects and the level component.
#define PLUMWICK_LEVEL(idNo) void BuildLevel##idNo##Scene(Engine::Scene& scene);
#include "game/levels/LevelList.inc"
#undef PLUMWICK_LEVEL

// Registers the scene of every listed level ("Level{id}").
void RegisterBuiltLevels();

}  // namespace Plumwick::Levels
