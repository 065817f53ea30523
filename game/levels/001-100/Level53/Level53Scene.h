/*
 * Declares the function that fills a scene with Level53's objects.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel53Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
