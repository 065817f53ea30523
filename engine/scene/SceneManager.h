#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneObject;
class Transform;
SceneObject& Instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays);

enum class LoadSceneMode { Single, Additive };

// A scene's content is code: a builder creates its objects and sets their designer values.
using SceneBuilder = std::function<void(Scene&)>;

// An additive load in progress: progress runs from 0 to 1 over at least one frame.
class SceneLoadOperation final {
public:
    float Progress() const;
    bool IsDone() const;
    // The loaded scene once done; none before.
    Scene* LoadedScene() const;
    Task<Scene*> AsTask() const;

    struct State;

private:
    friend class SceneManager;
    std::shared_ptr<State> _state;
    Task<Scene*> _task;
};

// Scenes by name and build index, loaded and unloaded as the phone engine does; objects marked to
// survive scene loads live in a separate persistent scene.
class SceneManager final {
public:
    // Registers a scene's builder; a name or index registered twice is a programming error.
    static void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // A test's own builder in place of a registered scene's (a stand-in for a game level).
    static void ReplaceSceneForTests(std::string_view name, SceneBuilder builder);
    static std::string NameOfBuildIndex(int buildIndex);

    // Builds the scene now and activates its objects (Awake, OnEnable). Single mode unloads every
    // other loaded scene first. Unknown scenes throw std::invalid_argument.
    static Scene& LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Scene& LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects now (OnDisable, OnDestroy) and forgets the scene.
    static void UnloadScene(Scene& scene);

    // The same over frames, as tasks; the scene is built on the next frame.
    static SceneLoadOperation LoadSceneAsync(std::string_view name,
                                             LoadSceneMode mode = LoadSceneMode::Additive);
    // A scene that is not loaded (any more) gives a completed task.
    static Task<> UnloadSceneAsync(Scene& scene);
    static Task<> UnloadSceneAsync(std::string_view name);

    static Scene* ActiveScene();
    static void SetActiveScene(Scene& scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    static Scene& GetSceneAt(int index);
    // The scene that holds objects surviving scene loads; not counted among loaded scenes.
    static Scene& PersistentScene();
    static bool IsLoaded(const Scene* scene);

    // Before and after a scene's objects are destroyed by an unload.
    static void AddSceneUnloadingListener(std::function<void(Scene&)> listener);
    static void AddSceneUnloadedListener(std::function<void(Scene&)> listener);
    static void AddSceneLoadedListener(std::function<void(Scene&)> listener);

    // Destroys every scene and forgets registrations, listeners and the persistent scene: the
    // shutdown's part, and a test's between two boots.
    static void ForgetScenes();

private:
    friend class SceneObject;
    friend SceneObject& Instantiate(const SceneObject&, Transform*, bool);
    friend struct SceneAccess;
    // The scene new objects go to when none is loaded yet (the engine's start-up scene).
    static Scene& SceneForNewObject();
};

}  // namespace Engine
