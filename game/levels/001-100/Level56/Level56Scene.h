/*
 * Declares the function that builds the objects of level 56.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel56Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
