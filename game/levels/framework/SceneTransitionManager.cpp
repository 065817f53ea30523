/*
 * Follows the level scene by its integer handle instead of a pointer. LoadSceneAsync stores the
 * handle, LevelScene searches the open scenes for it on each call, and UnloadLevelSceneAsync
 * resolves it, then clears it.
 */
#include "game/levels/framework/SceneTransitionManager.h"

#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/common/Events/GameplayEvents.h"
#include "game/common/Events/LevelUnloadedEvent.h"

namespace Plumwick::Levels {

Engine::Task<Engine::Scene*> SceneTransitionManager::LoadSceneAsync(std::string_view sceneName) {
    Engine::SceneLoadOperation load =
        Engine::SceneManager::LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    Engine::Task<Engine::Scene*> loading = load.AsTask();
    Engine::Scene* scene = co_await loading;
    // A load that yields null leaves the earlier handle in place.
    if (scene != nullptr) {
        s_sceneInstance = scene->Handle();
    }
    co_return scene;
}

Engine::Scene* SceneTransitionManager::LevelScene() {
    if (!s_sceneInstance) {
        return nullptr;
    }
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        Engine::Scene& scene = Engine::SceneManager::GetSceneAt(i);
        if (scene.Handle() == *s_sceneInstance && scene.IsLoaded()) {
            return &scene;
        }
    }
    return nullptr;
}

Engine::Task<> SceneTransitionManager::UnloadLevelSceneAsync() {
    if (!s_sceneInstance) {
        co_return;
    }
    // A scene that is already gone skips only this step; the clearing, release and event still
    // follow.
    if (Engine::Scene* scene = LevelScene()) {
        Engine::Task<> unloading = Engine::SceneManager::UnloadSceneAsync(*scene);
        co_await unloading;
    }
    s_sceneInstance.reset();
    // Runs after the unload, when the scene no longer holds its assets. Listeners hear the event
    // once the release is done.
    Engine::Task<> releasing = Engine::Resources::UnloadUnusedAssetsAsync();
    co_await releasing;
    GameEvents::GameplayEvents::Raise(GameEvents::Gameplay::LevelUnloadedEvent{});
}

}  // namespace Plumwick::Levels
