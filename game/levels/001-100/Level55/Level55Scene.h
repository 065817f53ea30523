/*
 * Declares the function that builds the objects of level 55.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel55Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
