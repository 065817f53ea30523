/*
 * Declares the function that fills a scene with Level54's objects.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel54Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
