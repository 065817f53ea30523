/*
 * Declares the builder that lays out and wires level 57's board.
 */
#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

void BuildLevel57Scene(Engine::Scene& scene);

}  // namespace Plumwick::Levels
