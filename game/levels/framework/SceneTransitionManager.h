#pragma once

#include <optional>
#include <string_view>

#include "engine/async/Task.h"

namespace Engine {
class Scene;
}

namespace Plumwick::Levels {

// Loads and unloads the one level scene: it keeps the handle of the level scene loaded through it
// and unloads that scene again.
class SceneTransitionManager final {
public:
    SceneTransitionManager() = delete;

    // Loads the scene additively and keeps it as the level scene (replacing any earlier handle).
    static Engine::Task<Engine::Scene*> LoadSceneAsync(std::string_view sceneName);
    // Without a level scene: done at once and nothing raised. Else unloads it, releases what
    // nothing references any more and raises LevelUnloadedEvent.
    static Engine::Task<> UnloadLevelSceneAsync();
    // The level scene while it is loaded; null otherwise.
    static Engine::Scene* LevelScene();

    static void ForgetLevelScene() { s_sceneInstance.reset(); }

private:
    static inline std::optional<int> s_sceneInstance;
};

}  // namespace Plumwick::Levels
