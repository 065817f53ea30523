#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/SaveSystem/Utilities/JsonSerializer/JsonContract.h"
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerSettings.h"

namespace KerboStudio::KerboLibs::Utilities {

// The preference serializer: JSON under the process-wide defaults only, optionally compressed and
// encrypted with the fixed preference cipher (Crypto). Deterministic, so an encrypted key always
// names the same entry. Damaged text throws the error of the failing step; callers decide.
class SerializationHelper final {
public:
    SerializationHelper() = delete;

    // None for no object (an empty optional or pointer).
    template <class T>
    static std::optional<std::string> Serialize(const T& objectToSerialize, bool encrypt);
    // Without indentation; a text, number or boolean is a bare JSON value.
    template <class T>
    static std::string SerializeAsJson(const T& objectToSerialize);
    // None for empty text.
    static std::optional<std::string> CompressAndEncryptData(std::string_view serializedData);
    // Empty text does nothing; otherwise fills the object in place (objects reused, lists appended).
    template <class T>
    static void DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto, bool decrypt);
    // Empty text throws std::runtime_error "dataToDeserialize cannot be null or empty!".
    template <class T>
    static T Deserialize(std::string_view dataToDeserialize, bool decrypt);
    template <class T>
    static void CloneObject(T& objectToFill, const T* objectToBeClonned);

    // Object reuse on and nothing else: nulls are not skipped here.
    static const Core::Utilities::Serialization::JsonSerializerSettings& PopulateObjectSettings();

private:
    static std::string DecryptAndDecompress(std::string_view data);
    static Core::Utilities::Serialization::Json Parse(std::string_view text);
    [[noreturn]] static void ThrowEmptyData();
};

template <class T>
std::optional<std::string> SerializationHelper::Serialize(const T& objectToSerialize, bool encrypt) {
    if (Core::Utilities::Serialization::detail::IsNull(objectToSerialize)) {
        return std::nullopt;
    }
    std::string json = SerializeAsJson(objectToSerialize);
    if (!encrypt) {
        return json;
    }
    return CompressAndEncryptData(json);
}

template <class T>
std::string SerializationHelper::SerializeAsJson(const T& objectToSerialize) {
    using namespace Core::Utilities::Serialization;
    return detail::Write(objectToSerialize, JsonContext::Resolve({}))
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class T>
void SerializationHelper::DeserializeInto(std::string_view dataToDeserialize, T& objectToLoadInto,
                                          bool decrypt) {
    using namespace Core::Utilities::Serialization;
    if (dataToDeserialize.empty()) {
        return;
    }
    const Json json = decrypt ? Parse(DecryptAndDecompress(dataToDeserialize)) : Parse(dataToDeserialize);
    if (!json.is_null()) {
        detail::Populate(json, objectToLoadInto, JsonContext::Resolve(PopulateObjectSettings()));
    }
}

template <class T>
T SerializationHelper::Deserialize(std::string_view dataToDeserialize, bool decrypt) {
    using namespace Core::Utilities::Serialization;
    if (dataToDeserialize.empty()) {
        ThrowEmptyData();
    }
    const Json json = decrypt ? Parse(DecryptAndDecompress(dataToDeserialize)) : Parse(dataToDeserialize);
    T result{};
    detail::Populate(json, result, JsonContext::Resolve({}));
    return result;
}

template <class T>
void SerializationHelper::CloneObject(T& objectToFill, const T* objectToBeClonned) {
    if (objectToBeClonned == nullptr) {
        return;
    }
    DeserializeInto(SerializeAsJson(*objectToBeClonned), objectToFill, false);
}

}  // namespace KerboStudio::KerboLibs::Utilities
