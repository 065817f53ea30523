/*
 * Declares the function that builds the objects of level 52.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel52Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
