#include "content/scenes/Scenes.h"

#include "engine/scene/SceneManager.h"

namespace Plumwick::Content {

void RegisterScenes() {
    // The first scene; the shell's start-up objects are added to it as they are built.
    Engine::SceneManager::RegisterScene(SPLASH_SCENE, "Splash", [](Engine::Scene&) {});
}

}  // namespace Plumwick::Content
