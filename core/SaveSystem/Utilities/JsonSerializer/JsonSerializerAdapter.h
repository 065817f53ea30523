#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonContract.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerSettings.h"

namespace KerboStudio::Core::Utilities::Encryption {
class ICryptoProvider;
}
namespace KerboStudio::Core::Utilities::Compression {
class IZipProvider;
}

namespace KerboStudio::Core::Utilities::Serialization {

// Objects as JSON text and back, optionally compressed and encrypted (the cipher's text of the
// Base64 of the gzip of the JSON). Holds no state beyond its construction, so one adapter may be
// used from several threads at once.
//
// Errors: encrypting or decrypting without a cipher or a compressor throws std::logic_error with the
// log line of the method; damaged text throws the error of the failing step (Base64, cipher, gzip,
// JSON) unchanged. Nothing is logged here: the caller decides.
class JsonSerializerAdapter final {
public:
    // Populate settings default to reusing existing objects and skipping nulls; write settings to
    // skipping nulls.
    JsonSerializerAdapter(std::shared_ptr<const Encryption::ICryptoProvider> cryptoProvider,
                          std::shared_ptr<const Compression::IZipProvider> zipProvider,
                          std::optional<JsonSerializerSettings> populateObjectsSettings = std::nullopt,
                          std::optional<JsonSerializerSettings> jsonSerializerSettings = std::nullopt);

    // None for no object (an empty optional or pointer), even when encrypting without a cipher.
    template <class T>
    std::optional<std::string> Serialize(const T& objectToSerialize, bool encrypt,
                                         Formatting formatting = Formatting::None) const;
    template <class T>
    std::string SerializeAsJson(const T& objectToSerialize, Formatting formatting = Formatting::None) const;
    // None for empty text.
    std::optional<std::string> CompressAndEncryptData(std::string_view serializedData) const;

    // Empty text leaves the object untouched. Members the text does not mention keep their values;
    // nested objects and collections are filled in place. Names match regardless of letter case.
    template <class T>
    void DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto, bool decrypt) const;
    // Empty text throws std::runtime_error "dataToDeserialize cannot be null or empty!".
    template <class T>
    T Deserialize(std::string_view dataToDeserialize, bool decrypt) const;
    // Copies one object's JSON into the other; no source does nothing.
    template <class T>
    void CloneObject(T& objectToFill, const T* objectToBeClonned,
                     Formatting formatting = Formatting::None) const;

private:
    std::string DecryptAndDecompress(std::string_view data, std::string_view methodName) const;
    void CheckProviders(std::string_view methodName, bool encrypting) const;
    static Json Parse(std::string_view text);
    static std::string Dump(const Json& json, Formatting formatting);
    [[noreturn]] static void ThrowEmptyData();

    const std::shared_ptr<const Encryption::ICryptoProvider> _cryptoProvider;
    const std::shared_ptr<const Compression::IZipProvider> _zipProvider;
    const JsonSerializerSettings _populateObjectSettings;
    const JsonSerializerSettings _jsonSerializerSettings;
};

template <class T>
std::optional<std::string> JsonSerializerAdapter::Serialize(const T& objectToSerialize, bool encrypt,
                                                            Formatting formatting) const {
    if (detail::IsNull(objectToSerialize)) {
        return std::nullopt;
    }
    std::string json = SerializeAsJson(objectToSerialize, formatting);
    if (!encrypt) {
        return json;
    }
    CheckProviders("Serialize", true);
    return CompressAndEncryptData(json);
}

template <class T>
std::string JsonSerializerAdapter::SerializeAsJson(const T& objectToSerialize, Formatting formatting) const {
    const JsonContext context = JsonContext::Resolve(_jsonSerializerSettings);
    if (formatting == Formatting::Indented) {
        return Dump(detail::Write(objectToSerialize, context), formatting);
    }
    std::string text;
    detail::JsonTextWriter writer(text);
    detail::WriteText(objectToSerialize, context, writer);
    return text;
}

template <class T>
void JsonSerializerAdapter::DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto,
                                            bool decrypt) const {
    if (dataToDeserialize.empty()) {
        return;
    }
    const Json json = decrypt ? Parse(DecryptAndDecompress(dataToDeserialize, "DeserializeInto"))
                              : Parse(dataToDeserialize);
    if (json.is_null()) {
        return;
    }
    detail::Populate(json, objectToLoadInto, JsonContext::Resolve(_populateObjectSettings));
}

template <class T>
T JsonSerializerAdapter::Deserialize(std::string_view dataToDeserialize, bool decrypt) const {
    if (dataToDeserialize.empty()) {
        ThrowEmptyData();
    }
    const Json json =
        decrypt ? Parse(DecryptAndDecompress(dataToDeserialize, "Deserialize")) : Parse(dataToDeserialize);
    T result{};
    detail::Populate(json, result, JsonContext::Resolve(_jsonSerializerSettings));
    return result;
}

template <class T>
void JsonSerializerAdapter::CloneObject(T& objectToFill, const T* objectToBeClonned,
                                        Formatting formatting) const {
    if (objectToBeClonned == nullptr) {
        return;
    }
    DeserializeInto(SerializeAsJson(*objectToBeClonned, formatting), objectToFill, false);
}

}  // namespace KerboStudio::Core::Utilities::Serialization
