/*
 * Holds the part of the serializer that needs no template: the compress-and-encrypt chain, its
 * inverse, the parser call and the error for empty input. Serialize passes its JSON through the
 * chain, while DeserializeInto and Deserialize undo it before parsing.
 */
#include "core/Utilities/SerializationHelper.h"

#include <stdexcept>

#include "core/Utilities/Crypto.h"
#include "core/Utilities/GZip.h"

namespace KerboStudio::KerboLibs::Utilities {

using Core::Utilities::Serialization::Json;
using Core::Utilities::Serialization::JsonSerializerSettings;
using Core::Utilities::Serialization::ObjectCreationHandling;

const JsonSerializerSettings& SerializationHelper::PopulateObjectSettings() {
    static const JsonSerializerSettings settings{std::nullopt, ObjectCreationHandling::Reuse, std::nullopt};
    return settings;
}

std::optional<std::string> SerializationHelper::CompressAndEncryptData(std::string_view serializedData) {
    if (serializedData.empty()) {
        return std::nullopt;
    }
    // Compression comes first because encrypted bytes hardly compress; DecryptAndDecompress has to
    // undo the two steps in the opposite order.
    return Crypto::Encrypt(*GZip::CompressData(serializedData));
}

std::string SerializationHelper::DecryptAndDecompress(std::string_view data) {
    // A decompression without a result becomes empty text, which the callers then hand to Parse.
    return GZip::DecompressData(Crypto::Decrypt(data)).value_or(std::string());
}

Json SerializationHelper::Parse(std::string_view text) {
    return Core::Utilities::Serialization::ParseJson(text);
}

void SerializationHelper::ThrowEmptyData() {
    throw std::runtime_error("dataToDeserialize cannot be null or empty!");
}

}  // namespace KerboStudio::KerboLibs::Utilities
