#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/content/Addressables.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::Core::UI {

// Where an asset comes from: a direct reference, a path in the built-in resources or an
// addressable key. TAsset is a template object, or a component on a template's root.
template <class TAsset>
class AssetProvider final {
public:
    enum class AssetSource { DirectReference = 0, Resources = 10, AddressedContent = 20 };

    AssetSource GetAssetSource() const { return _assetSource; }
    void SetAssetSource(AssetSource source) { _assetSource = source; }
    const std::string& AssetReference() const { return _assetReference; }
    void SetAssetReference(std::string key) { _assetReference = std::move(key); }
    const std::string& AssetResourcePath() const { return _assetResourcePath; }
    void SetAssetResourcePath(std::string path) { _assetResourcePath = std::move(path); }
    TAsset* Asset() const { return _asset.Get(); }
    void SetAsset(TAsset* asset) { _asset = asset; }

    bool IsSourceDirectReference() const { return _assetSource == AssetSource::DirectReference; }
    bool IsSourceResources() const { return _assetSource == AssetSource::Resources; }
    bool IsSourceAddressedContent() const { return _assetSource == AssetSource::AddressedContent; }

    // A source that loads drops the direct reference.
    void OnAssetSourceChanged() {
        if (_assetSource == AssetSource::Resources || _assetSource == AssetSource::AddressedContent) {
            _asset = nullptr;
        }
    }

    // The asset; a failed addressable load faults the task. The addressable template stays loaded
    // for the run, as the screens made from it do.
    Engine::Task<Engine::Ref<TAsset>> GetAssetAsync() const {
        switch (_assetSource) {
            case AssetSource::AddressedContent:
                return LoadAddressedAsync(_assetReference);
            case AssetSource::Resources:
                return LoadResourceAsync(_assetResourcePath);
            case AssetSource::DirectReference:
            default:
                return Engine::Task<Engine::Ref<TAsset>>::FromResult(_asset);
        }
    }

private:
    static Engine::Ref<TAsset> AsAsset(Engine::SceneObject* root) {
        if (root == nullptr) {
            return {};
        }
        if constexpr (std::is_same_v<TAsset, Engine::SceneObject>) {
            return Engine::Ref<TAsset>(root);
        } else {
            return Engine::Ref<TAsset>(root->GetComponent<TAsset>());
        }
    }

    static Engine::Task<Engine::Ref<TAsset>> LoadAddressedAsync(std::string key) {
        auto handle = Engine::Addressables::LoadAssetAsync(key);
        const Engine::Ref<Engine::SceneObject> loaded = co_await handle.AsTask();
        if (handle.Status() == Engine::AsyncOperationStatus::Failed) {
            throw std::runtime_error("AssetProvider: loading '" + key + "' failed: " + handle.Error());
        }
        co_return AsAsset(loaded.Get());
    }

    static Engine::Task<Engine::Ref<TAsset>> LoadResourceAsync(std::string path) {
        const Engine::Ref<Engine::SceneObject> loaded =
            co_await Engine::Addressables::LoadResourceAsync(path);
        co_return AsAsset(loaded.Get());
    }

    AssetSource _assetSource = AssetSource::DirectReference;
    std::string _assetReference;
    std::string _assetResourcePath;
    Engine::Ref<TAsset> _asset;
};

}  // namespace KerboStudio::Core::UI
