/*
 * Declares the function that builds the scene of level 50.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel50Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
