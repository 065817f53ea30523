#pragma once

#include <memory>
#include <string_view>

#include "core/RequestBus/IRequest.h"

namespace KerboStudio::Core::Utilities::Serialization {

class JsonSerializerAdapter;

// Asks for a new serializer adapter built from the encryption settings; answered by
// EncryptionSettingsProvider once it is initialised. Response: std::shared_ptr<JsonSerializerAdapter>.
struct JsonSerializerAdapterRequest final : Messaging::IRequest {
    using Response = std::shared_ptr<JsonSerializerAdapter>;
    static constexpr std::string_view FULL_NAME =
        "KerboStudio.Core.Utilities.Serialization.JsonSerializerAdapterRequest";
};

}  // namespace KerboStudio::Core::Utilities::Serialization
