#include "content/scenes/Scenes.h"

#include "content/scenes/StartUp.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Plumwick::Content {

void RegisterScenes() {
    // The first scene: the splash, which runs the shell's start-up and loads the home scene.
    Engine::SceneManager::RegisterScene(SPLASH_SCENE, "Splash",
                                        [](Engine::Scene& scene) { BuildStartUp(scene); });
}

}  // namespace Plumwick::Content
