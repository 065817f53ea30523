#pragma once

#include <memory>

#include "core/SaveSystem/Utilities/Crypto/EncryptionSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace KerboStudio::Core::Utilities::Serialization {
class JsonSerializerAdapter;
struct JsonSerializerAdapterRequest;
}  // namespace KerboStudio::Core::Utilities::Serialization

namespace KerboStudio::Core::Utilities::Encryption {

// Answers JsonSerializerAdapterRequest on the request bus with a new adapter (cipher and gzip) built
// from the encryption settings. One per run, on an object that survives scene loads; the start-up
// calls Init before any save record is made.
class EncryptionSettingsProvider final : public Engine::Component {
public:
    EncryptionSettingsProvider();

    // Registers the request handler; it stays registered for the rest of the run. A second call
    // logs an error and changes nothing.
    void Init();

    // The settings every later request reads; starts as EncryptionSettings::FromSettings(). None
    // makes every request fail.
    void SetEncryptionSettings(std::shared_ptr<const EncryptionSettings> encryptionSettings);

    static EncryptionSettingsProvider* Instance() { return s_instance.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct SettingsSlot;

    static std::shared_ptr<Serialization::JsonSerializerAdapter> OnJsonSerializerAdapterRequested(
        const SettingsSlot& slot);

    // Shared with the registered handler, which may run on any thread and outlive this component.
    std::shared_ptr<SettingsSlot> _encryptionSettings;
    bool _isInitialized = false;

    static inline Engine::Ref<EncryptionSettingsProvider> s_instance;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
