#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

// Builds the level's scene: its camera, its objects and the level component.
void BuildLevel298Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
