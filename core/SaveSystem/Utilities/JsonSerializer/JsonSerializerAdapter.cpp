/*
 * Turns serialized text into compressed, encrypted data and back through two injected providers,
 * and supplies the adapter's default settings and its parsing and dumping of Json. Both providers
 * may be absent at construction; their presence is checked when data is about to be transformed.
 */
#include "core/SaveSystem/Utilities/JsonSerializer/JsonSerializerAdapter.h"

#include <stdexcept>
#include <utility>

#include "core/SaveSystem/Utilities/Crypto/ICryptoProvider.h"
#include "core/SaveSystem/Utilities/Zip/IZipProvider.h"
#include "core/Utilities/LogInfo.h"

namespace KerboStudio::Core::Utilities::Serialization {
namespace {

JsonSerializerSettings DefaultPopulateSettings() {
    JsonSerializerSettings settings;
    // Filling an existing object should extend it: nested containers are kept and nulls in the
    // text do not erase values.
    settings.objectCreationHandling = ObjectCreationHandling::Reuse;
    settings.nullValueHandling = NullValueHandling::Ignore;
    return settings;
}

JsonSerializerSettings DefaultWriteSettings() {
    JsonSerializerSettings settings;
    settings.nullValueHandling = NullValueHandling::Ignore;
    return settings;
}

[[noreturn]] void ThrowProviderMissing(std::string_view methodName, std::string message) {
    throw std::logic_error(
        LogInfo("JsonSerializerAdapter", std::string(methodName), std::move(message)).ToString());
}

}  // namespace

// Settings that are passed in replace the default set as a whole; they are not merged with it
// field by field.
JsonSerializerAdapter::JsonSerializerAdapter(
    std::shared_ptr<const Encryption::ICryptoProvider> cryptoProvider,
    std::shared_ptr<const Compression::IZipProvider> zipProvider,
    std::optional<JsonSerializerSettings> populateObjectsSettings,
    std::optional<JsonSerializerSettings> jsonSerializerSettings)
    : _cryptoProvider(std::move(cryptoProvider)),
      _zipProvider(std::move(zipProvider)),
      _populateObjectSettings(populateObjectsSettings.value_or(DefaultPopulateSettings())),
      _jsonSerializerSettings(jsonSerializerSettings.value_or(DefaultWriteSettings())) {}

// Must run before either provider is dereferenced. The crypto provider is checked first, so with
// both missing the message names that one.
void JsonSerializerAdapter::CheckProviders(std::string_view methodName, bool encrypting) const {
    if (_cryptoProvider == nullptr) {
        ThrowProviderMissing(methodName, encrypting
                                             ? "Cannot encrypt data because no crypto provider is set!"
                                             : "Cannot decrypt data because no crypto provider is set!");
    }
    if (_zipProvider == nullptr) {
        ThrowProviderMissing(methodName, encrypting
                                             ? "Cannot compress data because no zip provider is set!"
                                             : "Cannot decompress data because no zip provider is set!");
    }
}

std::optional<std::string> JsonSerializerAdapter::CompressAndEncryptData(
    std::string_view serializedData) const {
    // Empty input returns before the provider check, so it gives no result instead of an exception
    // even without providers.
    if (serializedData.empty()) {
        return std::nullopt;
    }
    CheckProviders("CompressAndEncryptData", true);
    // Compression comes first because encrypted data hardly compresses. DecryptAndDecompress
    // undoes the steps in reverse order.
    return _cryptoProvider->Encrypt(*_zipProvider->CompressData(serializedData));
}

std::string JsonSerializerAdapter::DecryptAndDecompress(std::string_view data,
                                                        std::string_view methodName) const {
    CheckProviders(methodName, false);
    // A decompression without a result becomes an empty string, so callers have to treat empty
    // text as a case of its own.
    return _zipProvider->DecompressData(_cryptoProvider->Decrypt(data)).value_or(std::string());
}

Json JsonSerializerAdapter::Parse(std::string_view text) {
    return ParseJson(text);
}

std::string JsonSerializerAdapter::Dump(const Json& json, Formatting formatting) {
    // An indent of -1 selects the library's single-line layout. Invalid UTF-8 is replaced instead
    // of throwing.
    return json.dump(formatting == Formatting::Indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}

void JsonSerializerAdapter::ThrowEmptyData() {
    throw std::runtime_error("dataToDeserialize cannot be null or empty!");
}

}  // namespace KerboStudio::Core::Utilities::Serialization
