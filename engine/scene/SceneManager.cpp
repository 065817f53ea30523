/*
 * Keeps the registered scene builders and the loaded scenes in one shared state and runs loads and
 * unloads against it. A load looks up a registration, unloads the other scenes in Single mode,
 * makes an empty Scene, lets the builder fill it inside a BuildScope and then calls the loaded
 * listeners. An unload calls listeners before and after it destroys the scene's objects. The async
 * forms wait for the next frame and then make the same synchronous calls. A scene must be
 * registered before it can be loaded.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

struct Registration {
    int buildIndex;
    std::string name;
    SceneBuilder builder;
};

struct SceneManagerState {
    std::vector<Registration> registrations;
    // In load order. Each Scene sits behind its own pointer, so its address holds while this list
    // grows or shrinks; `active` and the objects' scene pointers count on that.
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> persistent;
    // Points into `loaded` and owns nothing; null while no scene is loaded.
    Scene* active = nullptr;
    // Shared by loaded, start-up and persistent scenes, so no two of them get the same handle.
    int nextHandle = 1;
    std::vector<std::function<void(Scene&)>> unloadingListeners;
    std::vector<std::function<void(Scene&)>> unloadedListeners;
    std::vector<std::function<void(Scene&)>> loadedListeners;
};

// Built on first use, so a scene can be registered even during static initialisation.
SceneManagerState& State() {
    static SceneManagerState state;
    return state;
}

// The result points into the registration list and holds only until that list changes.
const Registration* FindRegistration(std::string_view name) {
    for (const auto& r : State().registrations) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

const Registration* FindRegistration(int buildIndex) {
    for (const auto& r : State().registrations) {
        if (r.buildIndex == buildIndex) {
            return &r;
        }
    }
    return nullptr;
}

// Destroys every object of the scene now, roots last-first like an unload.
void DestroyContents(Scene& scene) {
    // A copy of the root list, so the loop does not depend on the scene's own list, which may
    // change as objects are destroyed.
    const std::vector<SceneObject*> roots = scene.RootObjects();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        DestroyImmediate(**it);
    }
    // Objects marked earlier this frame whose parents are gone are deleted with them above; what
    // is left (marked roots) goes too.
    while (!SceneAccess::Objects(scene).empty()) {
        // Relies on DestroyImmediate taking the object out of the scene's storage; that is what
        // ends the loop.
        DestroyImmediate(*SceneAccess::Objects(scene).back());
    }
}

Scene& Load(const Registration& registration, LoadSceneMode mode) {
    auto& state = State();
    if (mode == LoadSceneMode::Single) {
        // Looks at the list afresh each round, so a scene loaded by an unload callback goes too.
        // With A, B and C loaded, C goes first and A last.
        while (!state.loaded.empty()) {
            SceneManager::UnloadScene(*state.loaded.back());
        }
    }
    auto scene = std::make_unique<Scene>(registration.name, registration.buildIndex, state.nextHandle++);
    Scene& ref = *scene;
    state.loaded.push_back(std::move(scene));
    // An additive load leaves the active scene alone unless there is none.
    if (state.active == nullptr || mode == LoadSceneMode::Single) {
        state.active = &ref;
    }
    {
        // New objects made by the builder belong to this scene, whatever scene is active.
        Scene* previousActive = state.active;
        state.active = &ref;
        BuildScope scope;
        try {
            registration.builder(ref);
        } catch (...) {
            state.active = previousActive;
            throw;
        }
        // Put back before the build scope closes at the brace below, so after an additive load the
        // waiting Awake and OnEnable calls see the previously active scene as active.
        state.active = previousActive;
    }
    // Walks a copy, so a listener may add another one; the new one is first called at the next
    // load.
    for (const auto& listener : std::vector(state.loadedListeners)) {
        listener(ref);
    }
    return ref;
}

Scene* FindLoadedByHandle(int handle) {
    for (const auto& s : State().loaded) {
        if (s->Handle() == handle) {
            return s.get();
        }
    }
    return nullptr;
}

}  // namespace

// Shared by the operation and its coroutine, so the caller can read progress while the load runs
// and after it ends.
struct SceneLoadOperation::State {
    float progress = 0;
    bool done = false;
    Scene* scene = nullptr;
};

// Needs an operation returned by LoadSceneAsync; a default-made one has no state to read.
float SceneLoadOperation::Progress() const {
    return _state->progress;
}
bool SceneLoadOperation::IsDone() const {
    return _state->done;
}
Scene* SceneLoadOperation::LoadedScene() const {
    return _state->scene;
}
Task<Scene*> SceneLoadOperation::AsTask() const {
    return _task;
}

namespace {

// Takes the name as its own string because the coroutine goes on after the caller's view may have
// ended.
Task<Scene*> LoadOverFrames(std::shared_ptr<SceneLoadOperation::State> op, std::string name,
                            LoadSceneMode mode) {
    co_await NextFrame();
    // Progress goes 0, 0.9, 1. Builder code that reads the operation during the load sees 0.9 and
    // not done.
    op->progress = 0.9f;
    Scene& scene = SceneManager::LoadScene(name, mode);
    op->scene = &scene;
    op->progress = 1.0f;
    op->done = true;
    co_return &scene;
}

// Keeps the handle, not the scene, since the scene may be unloaded and freed before the next
// frame; the lookup then finds nothing and the task just ends.
Task<> UnloadOverFrames(int handle) {
    co_await NextFrame();
    if (Scene* scene = FindLoadedByHandle(handle)) {
        SceneManager::UnloadScene(*scene);
    }
}

}  // namespace

SceneLoadOperation SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // Checked at the call, so an unknown name throws to the caller at once and not a frame later.
    if (FindRegistration(name) == nullptr) {
        throw std::invalid_argument("SceneManager: no scene named " + std::string(name));
    }
    SceneLoadOperation op;
    op._state = std::make_shared<SceneLoadOperation::State>();
    op._task = LoadOverFrames(op._state, std::string(name), mode);
    return op;
}

Task<> SceneManager::UnloadSceneAsync(Scene& scene) {
    if (!IsLoaded(&scene)) {
        return Task<>::CompletedTask();
    }
    return UnloadOverFrames(scene.Handle());
}

// Unloads one scene only: when the same scene is loaded twice, the earlier load goes.
Task<> SceneManager::UnloadSceneAsync(std::string_view name) {
    Scene* scene = GetSceneByName(name);
    return scene != nullptr ? UnloadSceneAsync(*scene) : Task<>::CompletedTask();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    if (name.empty()) {
        throw std::invalid_argument("name");
    }
    if (!builder) {
        throw std::invalid_argument("builder");
    }
    // Both keys must be free, since lookups by name or by index stop at the first match.
    if (FindRegistration(name) != nullptr || FindRegistration(buildIndex) != nullptr) {
        throw std::logic_error("SceneManager: scene registered twice: " + name);
    }
    State().registrations.push_back(Registration{buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindRegistration(name) != nullptr;
}

void SceneManager::ReplaceSceneForTests(std::string_view name, SceneBuilder builder) {
    if (!builder) {
        throw std::invalid_argument("builder");
    }
    for (Registration& registration : State().registrations) {
        if (registration.name == name) {
            // Only the builder changes; name and build index stay, and a scene already loaded
            // keeps its objects.
            registration.builder = std::move(builder);
            return;
        }
    }
    throw std::invalid_argument("SceneManager: no scene named " + std::string(name));
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) {
    const Registration* r = FindRegistration(buildIndex);
    // An empty string can't be mistaken for a scene, because RegisterScene refuses empty names.
    return r != nullptr ? r->name : std::string();
}

Scene& SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const Registration* r = FindRegistration(name);
    if (r == nullptr) {
        throw std::invalid_argument("SceneManager: no scene named " + std::string(name));
    }
    return Load(*r, mode);
}

Scene& SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    const Registration* r = FindRegistration(buildIndex);
    if (r == nullptr) {
        throw std::invalid_argument("SceneManager: no scene with build index " + std::to_string(buildIndex));
    }
    return Load(*r, mode);
}

void SceneManager::UnloadScene(Scene& scene) {
    auto& state = State();
    const auto it = std::find_if(state.loaded.begin(), state.loaded.end(),
                                 [&](const auto& p) { return p.get() == &scene; });
    // A scene outside the loaded list, such as the persistent one, is left untouched and no
    // listener hears of it.
    if (it == state.loaded.end()) {
        return;
    }
    for (const auto& listener : std::vector(state.unloadingListeners)) {
        listener(scene);
    }
    // From here scene.IsLoaded() is false for destroy callbacks, while SceneManager::IsLoaded
    // still finds the scene until it is erased below.
    scene._loaded = false;
    DestroyContents(scene);
    // Find again: callbacks of the destroyed objects may have loaded or unloaded scenes.
    const auto at = std::find_if(state.loaded.begin(), state.loaded.end(),
                                 [&](const auto& p) { return p.get() == &scene; });
    // Keeps the scene alive past its list entry, so the unloaded listeners still get a valid
    // Scene; it is freed on return.
    std::unique_ptr<Scene> owned = std::move(*at);
    state.loaded.erase(at);
    // The earliest remaining load takes over: with A, B and C loaded and B active, unloading B
    // makes A active.
    if (state.active == owned.get()) {
        state.active = state.loaded.empty() ? nullptr : state.loaded.front().get();
    }
    for (const auto& listener : std::vector(state.unloadedListeners)) {
        listener(*owned);
    }
}

Scene* SceneManager::ActiveScene() {
    return State().active;
}

void SceneManager::SetActiveScene(Scene& scene) {
    if (!IsLoaded(&scene)) {
        throw std::invalid_argument("scene");
    }
    State().active = &scene;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& s : State().loaded) {
        if (s->Name() == name) {
            return s.get();
        }
    }
    return nullptr;
}

int SceneManager::SceneCount() {
    return static_cast<int>(State().loaded.size());
}

Scene& SceneManager::GetSceneAt(int index) {
    auto& loaded = State().loaded;
    // Scenes are numbered in load order from 0, and an unload shifts the later ones down by one.
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        throw std::out_of_range("index");
    }
    return *loaded[static_cast<size_t>(index)];
}

Scene& SceneManager::PersistentScene() {
    auto& state = State();
    // Made on first request and kept out of `loaded`, so Single loads leave it alone and
    // SetActiveScene refuses it.
    if (!state.persistent) {
        state.persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1, state.nextHandle++);
    }
    return *state.persistent;
}

// Compares addresses without reading the scene, so null is simply not found.
bool SceneManager::IsLoaded(const Scene* scene) {
    for (const auto& s : State().loaded) {
        if (s.get() == scene) {
            return true;
        }
    }
    return false;
}

void SceneManager::AddSceneUnloadingListener(std::function<void(Scene&)> listener) {
    State().unloadingListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneUnloadedListener(std::function<void(Scene&)> listener) {
    State().unloadedListeners.push_back(std::move(listener));
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    State().loadedListeners.push_back(std::move(listener));
}

// The start-up scene is made here directly and not through Load, so it has no builder and the
// loaded listeners are not called for it.
Scene& SceneManager::SceneForNewObject() {
    auto& state = State();
    if (state.active == nullptr) {
        // Before any scene is loaded objects live in the engine's start-up scene, which the first
        // single-mode load unloads like any other.
        auto scene = std::make_unique<Scene>("Untitled", -1, state.nextHandle++);
        state.active = scene.get();
        state.loaded.push_back(std::move(scene));
    }
    return *state.active;
}

// Goes straight to DestroyContents and not through UnloadScene, so unloading and unloaded
// listeners are not called.
void SceneManager::ForgetScenes() {
    auto& state = State();
    while (!state.loaded.empty()) {
        Scene& scene = *state.loaded.back();
        scene._loaded = false;
        DestroyContents(scene);
        state.loaded.pop_back();
    }
    if (state.persistent) {
        DestroyContents(*state.persistent);
    }
    // Comes last, since destroy callbacks above may still use the state. Handles start from 1
    // again.
    state = SceneManagerState{};
}

}  // namespace Engine
