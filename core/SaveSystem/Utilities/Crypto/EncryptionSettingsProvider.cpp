/*
 * Keeps the current encryption settings and builds a JSON serializer adapter from them for each
 * request on the bus. The settings sit in a mutex-guarded slot that the component and the
 * registered handler own jointly. SetEncryptionSettings writes to the slot and the handler reads
 * it, so a replacement takes effect from the next request without registering again. Awake and
 * OnDestroy separately maintain the single live instance.
 */
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettingsProvider.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "core/RequestBus/RequestBus.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapterRequest.h"
#include "core/SaveSystem/Utilities/Zip/GZip.h"
#include "core/Utilities/LogInfo.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"

namespace KerboStudio::Core::Utilities::Encryption {

struct EncryptionSettingsProvider::SettingsSlot {
    mutable std::mutex mutex;
    std::shared_ptr<const EncryptionSettings> settings;

    // Returns a copy of the pointer, so the caller's settings stay alive and unchanged after the
    // lock is released, even if the slot is given new ones meanwhile.
    std::shared_ptr<const EncryptionSettings> Get() const {
        const std::lock_guard lock(mutex);
        return settings;
    }
};

EncryptionSettingsProvider::EncryptionSettingsProvider()
    : _encryptionSettings(std::make_shared<SettingsSlot>()) {
    // No lock is needed yet, as nothing else holds the slot before Init hands it to the handler.
    _encryptionSettings->settings = EncryptionSettings::FromSettings();
}

void EncryptionSettingsProvider::Awake() {
    // A second component destroys its own scene object and returns before touching s_instance, so
    // the first one stays in charge.
    if (EncryptionSettingsProvider* live = s_instance.Get(); live != nullptr && live != this) {
        Engine::Log::Error(
            LogInfo("EncryptionSettingsProvider", "Awake", "EncryptionSettingsProvider already exists!")
                .ToString());
        Engine::Destroy(GetSceneObject());
        return;
    }
    s_instance = Engine::Ref<EncryptionSettingsProvider>(this);
    Engine::DontDestroyOnLoad(GetSceneObject());
}

void EncryptionSettingsProvider::OnDestroy() {
    // A rejected duplicate also gets here; without this test its destruction would clear the
    // reference to the live instance.
    if (s_instance.Get() == this) {
        s_instance = nullptr;
    }
}

void EncryptionSettingsProvider::SetEncryptionSettings(
    std::shared_ptr<const EncryptionSettings> encryptionSettings) {
    const std::lock_guard lock(_encryptionSettings->mutex);
    _encryptionSettings->settings = std::move(encryptionSettings);
}

void EncryptionSettingsProvider::Init() {
    if (_isInitialized) {
        Engine::Log::Error(LogInfo("EncryptionSettingsProvider", "Init",
                                   "EncryptionSettingsProvider is already initialized!")
                               .ToString());
        return;
    }
    Messaging::RequestBus::Register<Serialization::JsonSerializerAdapterRequest,
                                    Serialization::JsonSerializerAdapterRequest::Response>(
        [slot = _encryptionSettings](Serialization::JsonSerializerAdapterRequest) {
            return OnJsonSerializerAdapterRequested(*slot);
        });
    // Set last, so if Register throws, Init can be called again.
    _isInitialized = true;
}

std::shared_ptr<Serialization::JsonSerializerAdapter>
EncryptionSettingsProvider::OnJsonSerializerAdapterRequested(const SettingsSlot& slot) {
    // Read once, so the cipher type and the key come from the same settings object even if another
    // thread replaces it during the request.
    const std::shared_ptr<const EncryptionSettings> settings = slot.Get();
    if (settings == nullptr) {
        throw std::logic_error("EncryptionSettingsProvider has no encryption settings assigned.");
    }
    std::shared_ptr<const ICryptoProvider> cryptoProvider;
    if (settings->GetCryptoProviderType() == CryptoProviderType::AES_256) {
        cryptoProvider =
            std::make_shared<const CryptoProviderAES256>(settings->GetEncryptionKeyProviderAes256());
    } else {
        cryptoProvider =
            std::make_shared<const CryptoProviderTripleDes>(settings->GetEncryptionKeyProviderTripleDes());
    }
    return std::make_shared<Serialization::JsonSerializerAdapter>(
        std::move(cryptoProvider), std::make_shared<const Compression::GZip>());
}

}  // namespace KerboStudio::Core::Utilities::Encryption
