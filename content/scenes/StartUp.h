#pragma once

namespace Engine {
class Scene;
}

namespace Plumwick::Content {

// Adds the game's start-up to the splash scene: the splash, and the home scene it loads with the
// service locator and the start-up sequence.
void BuildStartUp(Engine::Scene& splashScene);

}  // namespace Plumwick::Content
