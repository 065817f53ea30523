#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

// Fills the root object of a template; the root stays inactive, so nothing of it wakes up until
// a copy is instantiated.
using PrefabBuilder = std::function<void(SceneObject& root)>;

// One load by key. Copies share the load; Release frees it once (again is std::logic_error). A
// handle released before its load ends frees what the load brings as soon as it ends.
template <typename T>
class AsyncOperationHandle final {
public:
    struct State {
        std::string key;
        AsyncOperationStatus status = AsyncOperationStatus::None;
        float percentComplete = 0;
        T result{};
        std::string error;
        bool released = false;
        TaskCompletionSource<T> completion;
        std::function<void(State&)> release;
    };

    AsyncOperationHandle() = default;
    explicit AsyncOperationHandle(std::shared_ptr<State> state) : _state(std::move(state)) {}

    bool IsValid() const { return _state && !_state->released; }
    bool IsDone() const { return Checked().status != AsyncOperationStatus::None; }
    AsyncOperationStatus Status() const { return Checked().status; }
    float PercentComplete() const { return Checked().percentComplete; }
    // The loaded asset once succeeded; empty otherwise.
    const T& Result() const { return Checked().result; }
    // Why the load failed; empty otherwise.
    const std::string& Error() const { return Checked().error; }
    const std::string& Key() const { return Checked().key; }
    // Completes with the result when the load ends; a failed load gives the empty result.
    Task<T> AsTask() const { return Checked().completion.GetTask(); }

    void Release() {
        State& state = Checked();
        if (state.released) {
            throw std::logic_error("AsyncOperationHandle: released twice: " + state.key);
        }
        state.released = true;
        if (state.status != AsyncOperationStatus::None && state.release) {
            auto release = std::move(state.release);
            release(state);
        }
    }

    std::shared_ptr<State> SharedState() const { return _state; }

private:
    State& Checked() const {
        if (!_state) {
            throw std::logic_error("AsyncOperationHandle: empty handle");
        }
        return *_state;
    }
    std::shared_ptr<State> _state;
};

// Addressable content by key: object templates and scenes whose builders are registered at
// start-up, loaded over frames and freed when the last handle is released. Also the content that
// would come from a download (registered with its size), for the download flow. Main thread only.
class Addressables final {
public:
    // A key registered twice is std::logic_error; an empty key or builder std::invalid_argument.
    static void RegisterPrefab(std::string key, PrefabBuilder builder);
    static void RegisterScene(std::string key, SceneBuilder builder);
    // Templates for the resources paths ("UI/Popups/Rate"), loaded once and kept for the run.
    static void RegisterResourcePrefab(std::string path, PrefabBuilder builder);
    // Content of a key that is not on the device yet: the bytes its download would fetch.
    static void RegisterRemoteDependency(std::string key, int64_t bytes);
    static bool Exists(std::string_view key);

    // Builds the template at the next frame (or shares the one already loaded). An unknown key or
    // a builder that throws fails the load with one error line; nothing of it is left over.
    static AsyncOperationHandle<Ref<SceneObject>> LoadAssetAsync(std::string key);
    // Loads a registered scene over frames; releasing the handle unloads the scene.
    static AsyncOperationHandle<Scene*> LoadSceneAsync(std::string key,
                                                       LoadSceneMode mode = LoadSceneMode::Single);
    // A resources template; none (and one error line) for an unknown path or a failed builder.
    static Task<Ref<SceneObject>> LoadResourceAsync(std::string path);

    // Bytes still to download for the key: 0 for content on the device. Faults for an unknown key.
    static Task<int64_t> GetDownloadSizeAsync(std::string key);
    // Fetches what the key still needs, with progress over frames (one frame per started MiB).
    // Nothing to fetch succeeds at the next frame.
    static AsyncOperationHandle<bool> DownloadDependenciesAsync(std::string key);
    // Tests: the next download of the key fails with this error text.
    static void FailNextDownloadForTests(std::string key, std::string error);

    // Handles holding the key's template now.
    static int ReferenceCount(std::string_view key);

    // At every boot: frees what the last run loaded; registrations stay.
    static void Install();
    // Forgets registrations too.
    static void ResetForTests();
};

// Where a template comes from: a direct reference, a resources path or an addressable key.
class AssetProvider final {
public:
    enum class AssetSource { DirectReference = 0, Resources = 10, AddressedContent = 20 };

    AssetSource assetSource = AssetSource::DirectReference;
    std::string assetReference;
    std::string assetResourcePath;
    Ref<SceneObject> asset;

    AssetProvider() = default;
    // A copy describes the same source but holds no load of its own.
    AssetProvider(const AssetProvider& other);
    AssetProvider& operator=(const AssetProvider& other);
    ~AssetProvider();

    // The template, or none when the source is empty or the load fails (logged by the load).
    Task<Ref<SceneObject>> GetAssetAsync();
    // Drops the addressable load this provider holds, if any.
    void Release();

private:
    AsyncOperationHandle<Ref<SceneObject>> _handle;
};

}  // namespace Engine
