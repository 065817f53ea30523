/*
 * Declares the function that builds the objects of level 51.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel51Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
