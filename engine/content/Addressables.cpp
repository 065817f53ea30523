/*
 * Loads prefabs, scenes and resource templates by registered key, and plays out downloads as
 * progress over frames. The handle-based calls create a shared state, start a coroutine on it and
 * return at once; the coroutine later settles that state through Finish. Builders, built templates
 * and download status live in one process-wide State. Each coroutine carries the generation it was
 * started in and checks it before settling or returning a result, so work begun before Install or
 * ResetForTests ends without using the new run's entries. Install keeps the registrations, while
 * ResetForTests drops them.
 */
#include "engine/content/Addressables.h"

#include <map>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

// Build indices of addressable scenes stand apart from the scenes of the build.
constexpr int FIRST_ADDRESSABLE_BUILD_INDEX = 1'000'000;
constexpr int64_t DOWNLOAD_BYTES_PER_FRAME = 1 << 20;

using PrefabState = AsyncOperationHandle<Ref<SceneObject>>::State;
using SceneState = AsyncOperationHandle<Scene*>::State;
using DownloadState = AsyncOperationHandle<bool>::State;

// The template is shared by every successful load of its key, and references counts those loads
// until they are released. Resource entries reuse this type but leave the count at 0, because
// nothing releases them singly.
struct PrefabEntry {
    PrefabBuilder builder;
    Ref<SceneObject> loaded;
    int references = 0;
};

struct SceneEntry {
    SceneBuilder builder;
    int buildIndex = 0;
};

// A non-empty nextFailure makes one download fail and is then cleared.
struct RemoteEntry {
    int64_t bytes = 0;
    bool onDevice = false;
    std::string nextFailure;
};

// The transparent comparator allows lookups by string_view without building a string. A std::map
// also keeps references to its entries valid during inserts, which matters when a builder
// registers further keys while its own entry is in use.
struct State {
    std::map<std::string, PrefabEntry, std::less<>> prefabs;
    std::map<std::string, SceneEntry, std::less<>> scenes;
    std::map<std::string, PrefabEntry, std::less<>> resources;
    std::map<std::string, RemoteEntry, std::less<>> remote;
    Ref<SceneObject> holder;
    uint64_t generation = 0;
};

State& S() {
    static State state;
    return state;
}

// Prefabs and scenes share one set of keys. Resource paths and remote dependencies are kept apart,
// so a remote entry can carry the same key as the prefab it belongs to.
void CheckKey(const std::string& key) {
    if (key.empty()) {
        throw std::invalid_argument("key");
    }
    const State& state = S();
    if (state.prefabs.count(key) != 0 || state.scenes.count(key) != 0) {
        throw std::logic_error("Addressables: key registered twice: " + key);
    }
}

// Templates hang under one inactive object that survives scene loads.
Transform& Holder() {
    State& state = S();
    if (!state.holder) {
        SceneObject& holder = SceneObject::Create("Addressable Templates");
        holder.SetActive(false);
        DontDestroyOnLoad(holder);
        state.holder = holder;
    }
    return state.holder->GetTransform();
}

// Builds a template; on a throwing builder the half-built root is destroyed and the error returned.
std::optional<std::string> BuildTemplate(const std::string& key, const PrefabBuilder& builder,
                                         Ref<SceneObject>& result) {
    SceneObject& root = SceneObject::Create(key, Holder());
    try {
        // Confined to the try block, so the scope has already ended when the catch block destroys
        // the root.
        BuildScope scope;
        builder(root);
    } catch (...) {
        const std::string error = Log::FullText(std::current_exception());
        // The builder may have destroyed its own root before throwing.
        if (!root.IsDestroyed()) {
            DestroyImmediate(root);
        }
        return error;
    }
    // Assigned only on success, so after a failure the caller's reference stays empty and the next
    // load builds again.
    result = root;
    return std::nullopt;
}

template <typename T>
void Finish(typename AsyncOperationHandle<T>::State& state, AsyncOperationStatus status, T result,
            std::string error) {
    // The status has to be set before the release callback runs, because ReleasePrefab and
    // ReleaseScene do nothing unless it is Succeeded.
    state.status = status;
    state.percentComplete = 1;
    state.result = result;
    state.error = std::move(error);
    if (status == AsyncOperationStatus::Failed) {
        Log::Error("Addressables: loading '" + state.key + "' failed: " + state.error);
    }
    // Released while loading: free at once; the waiters still see how the load ended.
    if (state.released && state.release) {
        auto release = std::move(state.release);
        release(state);
    }
    // A failed load also completes with a plain value (empty, null or false) instead of an
    // exception, so a waiter learns the reason from the status and error set above.
    state.completion.TrySetResult(result);
}

// Gives back the one reference a successful load took. After two loads the count goes from 2 to 1
// to 0, and only the second release destroys the template.
void ReleasePrefab(PrefabState& state) {
    if (state.status != AsyncOperationStatus::Succeeded) {
        return;
    }
    auto entry = S().prefabs.find(state.key);
    // Install zeroes the counts and ResetForTests removes the entries, so a handle from an earlier
    // run may find nothing to give back.
    if (entry == S().prefabs.end() || entry->second.references == 0) {
        return;
    }
    if (--entry->second.references == 0) {
        if (SceneObject* loaded = entry->second.loaded.Get()) {
            DestroyImmediate(*loaded);
        }
        entry->second.loaded = nullptr;
    }
}

Task<> RunPrefabLoad(std::shared_ptr<PrefabState> state, uint64_t generation) {
    co_await NextFrame();
    if (generation != S().generation) {
        co_return;
    }
    // Set before any call to Finish, which needs it to free a load that was released while still
    // waiting.
    state->release = &ReleasePrefab;
    const auto entry = S().prefabs.find(state->key);
    if (entry == S().prefabs.end()) {
        Finish<Ref<SceneObject>>(*state, AsyncOperationStatus::Failed, {},
                                 "no addressable asset with this key");
        co_return;
    }
    PrefabEntry& prefab = entry->second;
    if (!prefab.loaded) {
        // Without a template, any count left over refers to an object that is gone, so counting
        // restarts with the new one.
        prefab.references = 0;
        if (auto error = BuildTemplate(state->key, prefab.builder, prefab.loaded)) {
            Finish<Ref<SceneObject>>(*state, AsyncOperationStatus::Failed, {}, *error);
            co_return;
        }
    }
    // Must come before Finish, which may call ReleasePrefab straight away. For a load released
    // early the count goes 0, 1, 0 and the template is destroyed; counted afterwards, the release
    // would find 0 and leave the template loaded.
    ++prefab.references;
    Finish<Ref<SceneObject>>(*state, AsyncOperationStatus::Succeeded, prefab.loaded, "");
}

void ReleaseScene(SceneState& state) {
    // The scene may have been unloaded by other means since the load, in which case nothing
    // remains to do.
    if (state.status == AsyncOperationStatus::Succeeded && SceneManager::IsLoaded(state.result)) {
        SceneManager::UnloadSceneAsync(*state.result).Forget();
    }
}

Task<> RunSceneLoad(std::shared_ptr<SceneState> state, LoadSceneMode mode, uint64_t generation) {
    state->release = &ReleaseScene;
    const auto entry = S().scenes.find(state->key);
    if (entry == S().scenes.end()) {
        // An unknown key also fails a frame later, like a missing prefab, rather than during the
        // call.
        co_await NextFrame();
        if (generation == S().generation) {
            Finish<Scene*>(*state, AsyncOperationStatus::Failed, nullptr,
                           "no addressable scene with this key");
        }
        co_return;
    }
    // Registered with the scene manager on first load and reused later. The entry is not touched
    // after this block, since ResetForTests could clear the map while the coroutine is suspended.
    if (!SceneManager::IsRegistered(state->key)) {
        SceneManager::RegisterScene(entry->second.buildIndex, state->key, entry->second.builder);
    }
    Scene* scene = nullptr;
    std::string error;
    try {
        SceneLoadOperation operation = SceneManager::LoadSceneAsync(state->key, mode);
        while (!operation.IsDone()) {
            // Copied each frame so that the handle shows the scene manager's progress.
            state->percentComplete = operation.Progress();
            co_await NextFrame();
        }
        scene = co_await operation.AsTask();
    } catch (...) {
        // Kept as text and reported through Finish below, so a throwing load ends as a failed
        // operation.
        error = Log::FullText(std::current_exception());
    }
    if (generation != S().generation) {
        co_return;
    }
    if (scene == nullptr) {
        Finish<Scene*>(*state, AsyncOperationStatus::Failed, nullptr,
                       error.empty() ? "the scene did not load" : error);
    } else {
        Finish<Scene*>(*state, AsyncOperationStatus::Succeeded, scene, "");
    }
}

// Transfers nothing itself: progress advances by a fixed step per frame and the content is then
// marked as on the device.
Task<> RunDownload(std::shared_ptr<DownloadState> state, uint64_t generation) {
    co_await NextFrame();
    while (generation == S().generation) {
        // Looked up again every frame, because another download of the same key may have finished,
        // or the key may have been registered anew, during the wait.
        const auto entry = S().remote.find(state->key);
        // A key without a remote entry has nothing to fetch and succeeds, whereas DownloadSize
        // throws for a key that is not known at all.
        if (entry == S().remote.end() || entry->second.onDevice) {
            Finish<bool>(*state, AsyncOperationStatus::Succeeded, true, "");
            co_return;
        }
        RemoteEntry& remote = entry->second;
        if (!remote.nextFailure.empty()) {
            // Taken out before failing, so a retry goes ahead normally.
            std::string failure = std::move(remote.nextFailure);
            remote.nextFailure.clear();
            Finish<bool>(*state, AsyncOperationStatus::Failed, false, failure);
            co_return;
        }
        // Rounds up, with at least one frame. For 2,621,440 bytes this gives 3 frames and a step
        // of one third, so progress from zero shows 1/3, then 2/3, and the third pass finishes.
        const int64_t frames =
            std::max<int64_t>(1, (remote.bytes + DOWNLOAD_BYTES_PER_FRAME - 1) / DOWNLOAD_BYTES_PER_FRAME);
        const float step = 1.0f / static_cast<float>(frames);
        // The small tolerance absorbs float rounding; a sum just short of 1 would otherwise cost
        // an extra frame.
        if (state->percentComplete + step >= 1.0f - 1e-6f) {
            remote.onDevice = true;
            Finish<bool>(*state, AsyncOperationStatus::Succeeded, true, "");
            co_return;
        }
        state->percentComplete += step;
        co_await NextFrame();
    }
}

Task<int64_t> DownloadSize(std::string key, uint64_t generation) {
    co_await NextFrame();
    if (generation != S().generation) {
        co_return 0;
    }
    const State& state = S();
    if (const auto remote = state.remote.find(key); remote != state.remote.end()) {
        // The full size is reported until the download completes; partial progress is not
        // subtracted.
        co_return remote->second.onDevice ? 0 : remote->second.bytes;
    }
    if (state.prefabs.count(key) == 0 && state.scenes.count(key) == 0) {
        throw std::invalid_argument("Addressables: no content with the key " + key);
    }
    co_return 0;
}

// Unlike RunPrefabLoad it counts no references: the template stays until Install or ResetForTests.
// A missing path or a throwing builder is logged and yields an empty reference.
Task<Ref<SceneObject>> ResourceLoad(std::string path, uint64_t generation) {
    co_await NextFrame();
    if (generation != S().generation) {
        co_return Ref<SceneObject>();
    }
    const auto entry = S().resources.find(path);
    if (entry == S().resources.end()) {
        Log::Error("Addressables: no resource at '" + path + "'");
        co_return Ref<SceneObject>();
    }
    if (!entry->second.loaded) {
        if (auto error = BuildTemplate(path, entry->second.builder, entry->second.loaded)) {
            Log::Error("Addressables: loading the resource '" + path + "' failed: " + *error);
            co_return Ref<SceneObject>();
        }
    }
    co_return entry->second.loaded;
}

Task<Ref<SceneObject>> AwaitTemplate(Task<Ref<SceneObject>> load) {
    co_return co_await load;
}

}  // namespace

void Addressables::RegisterPrefab(std::string key, PrefabBuilder builder) {
    CheckKey(key);
    if (!builder) {
        throw std::invalid_argument("builder");
    }
    S().prefabs.emplace(std::move(key), PrefabEntry{std::move(builder), {}, 0});
}

void Addressables::RegisterScene(std::string key, SceneBuilder builder) {
    CheckKey(key);
    if (!builder) {
        throw std::invalid_argument("builder");
    }
    // The first scene gets 1,000,000 and the next 1,000,001. Indices stay unique because scenes
    // are never removed one by one, only all together.
    const int index = FIRST_ADDRESSABLE_BUILD_INDEX + static_cast<int>(S().scenes.size());
    S().scenes.emplace(std::move(key), SceneEntry{std::move(builder), index});
}

void Addressables::RegisterResourcePrefab(std::string path, PrefabBuilder builder) {
    if (path.empty()) {
        throw std::invalid_argument("path");
    }
    if (!builder) {
        throw std::invalid_argument("builder");
    }
    // The path is copied into the map rather than moved, since the error message below still needs
    // it.
    if (!S().resources.emplace(path, PrefabEntry{std::move(builder), {}, 0}).second) {
        throw std::logic_error("Addressables: resource registered twice: " + path);
    }
}

void Addressables::RegisterRemoteDependency(std::string key, int64_t bytes) {
    if (key.empty()) {
        throw std::invalid_argument("key");
    }
    if (bytes < 0) {
        throw std::invalid_argument("bytes");
    }
    // Registering a key again overwrites its entry, including the on-device mark and any pending
    // failure. Zero bytes count as already on the device.
    S().remote[std::move(key)] = RemoteEntry{bytes, bytes == 0, {}};
}

bool Addressables::Exists(std::string_view key) {
    return S().prefabs.count(key) != 0 || S().scenes.count(key) != 0;
}

AsyncOperationHandle<Ref<SceneObject>> Addressables::LoadAssetAsync(std::string key) {
    auto state = std::make_shared<PrefabState>();
    state->key = std::move(key);
    // The coroutine shares ownership of the state, so it stays valid even if the caller drops the
    // handle during the load.
    RunPrefabLoad(state, S().generation).Forget();
    return AsyncOperationHandle<Ref<SceneObject>>(state);
}

AsyncOperationHandle<Scene*> Addressables::LoadSceneAsync(std::string key, LoadSceneMode mode) {
    auto state = std::make_shared<SceneState>();
    state->key = std::move(key);
    RunSceneLoad(state, mode, S().generation).Forget();
    return AsyncOperationHandle<Scene*>(state);
}

Task<Ref<SceneObject>> Addressables::LoadResourceAsync(std::string path) {
    return ResourceLoad(std::move(path), S().generation);
}

Task<int64_t> Addressables::GetDownloadSizeAsync(std::string key) {
    return DownloadSize(std::move(key), S().generation);
}

AsyncOperationHandle<bool> Addressables::DownloadDependenciesAsync(std::string key) {
    auto state = std::make_shared<DownloadState>();
    state->key = std::move(key);
    RunDownload(state, S().generation).Forget();
    return AsyncOperationHandle<bool>(state);
}

void Addressables::FailNextDownloadForTests(std::string key, std::string error) {
    // Creates an entry of zero bytes, not on the device, when the key has none. Content already on
    // the device succeeds before the failure is looked at.
    S().remote[std::move(key)].nextFailure = error.empty() ? "download failed" : std::move(error);
}

int Addressables::ReferenceCount(std::string_view key) {
    const auto entry = S().prefabs.find(key);
    return entry != S().prefabs.end() ? entry->second.references : 0;
}

void Addressables::Install() {
    State& state = S();
    // Loads still waiting from the last run see a different number at their next check and stop.
    ++state.generation;
    // The last run's objects went with its scenes.
    for (auto* entries : {&state.prefabs, &state.resources}) {
        for (auto& [key, entry] : *entries) {
            entry.loaded = nullptr;
            entry.references = 0;
        }
    }
    // Only pending failures are cleared; content already downloaded stays on the device for the
    // next run.
    for (auto& [key, entry] : state.remote) {
        entry.nextFailure.clear();
    }
    state.holder = nullptr;
}

void Addressables::ResetForTests() {
    State& state = S();
    ++state.generation;
    state.prefabs.clear();
    state.scenes.clear();
    state.resources.clear();
    state.remote.clear();
    state.holder = nullptr;
}

// The handle is deliberately left out: each provider releases only the reference it loaded itself,
// and the copy makes its own load when asked.
AssetProvider::AssetProvider(const AssetProvider& other)
    : assetSource(other.assetSource),
      assetReference(other.assetReference),
      assetResourcePath(other.assetResourcePath),
      asset(other.asset) {}

AssetProvider& AssetProvider::operator=(const AssetProvider& other) {
    if (this != &other) {
        // The old handle belongs to the key about to be replaced. The self-assignment check keeps
        // a provider from giving up its own load here.
        Release();
        assetSource = other.assetSource;
        assetReference = other.assetReference;
        assetResourcePath = other.assetResourcePath;
        asset = other.asset;
    }
    return *this;
}

AssetProvider::~AssetProvider() {
    try {
        // Destructors are noexcept by default, so an exception escaping here would terminate the
        // program.
        Release();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<Ref<SceneObject>> AssetProvider::GetAssetAsync() {
    switch (assetSource) {
        case AssetSource::AddressedContent:
            if (assetReference.empty()) {
                return Task<Ref<SceneObject>>::FromResult({});
            }
            // Repeated calls with the same key share one handle and so hold one reference. A
            // changed key or a failed load gives up the old handle and starts afresh.
            if (!_handle.IsValid() || _handle.Key() != assetReference ||
                _handle.Status() == AsyncOperationStatus::Failed) {
                Release();
                _handle = Addressables::LoadAssetAsync(assetReference);
            }
            return AwaitTemplate(_handle.AsTask());
        case AssetSource::Resources:
            if (assetResourcePath.empty()) {
                return Task<Ref<SceneObject>>::FromResult({});
            }
            return Addressables::LoadResourceAsync(assetResourcePath);
        case AssetSource::DirectReference:
        default:
            return Task<Ref<SceneObject>>::FromResult(asset);
    }
}

void AssetProvider::Release() {
    if (_handle.IsValid()) {
        _handle.Release();
    }
    // Clearing the handle makes a second Release harmless, such as the destructor's after an
    // explicit call.
    _handle = {};
}

}  // namespace Engine
