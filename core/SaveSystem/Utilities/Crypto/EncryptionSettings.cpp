/*
 * Turns three named settings into one immutable EncryptionSettings object. RegisterSettings gives
 * each setting a built-in default and a validator, and FromSettings then reads the values back and
 * parses them. The validators and the reading code share ParseCipher and ParseKey, so a cipher
 * name or AES key is accepted by the same rule in both places; a change to either parser changes
 * both.
 */
#include "core/SaveSystem/Utilities/Crypto/EncryptionSettings.h"

#include <optional>
#include <string>
#include <utility>

#include "core/SaveSystem/Utilities/Base64.h"
#include "engine/settings/Settings.h"

namespace KerboStudio::Core::Utilities::Encryption {
namespace {

// Installations keep reading their files only with these, so they never change.
constexpr std::string_view BUILT_IN_CIPHER = "AES_256";
// Must stay the Base64 of exactly 32 bytes: FromSettings dereferences the parsed result without
// testing it.
constexpr std::string_view BUILT_IN_KEY = "ZzJMKywOadGH5xyz5WI7q3ydxho2mxcXe4lf0Svl+eg=";
constexpr std::string_view BUILT_IN_KEY_TEXT = "+uJ%6rRus@nOU=ro~Xjq4X^@";

// The match is exact and case-sensitive, so "aes_256" gives nullopt. A new cipher needs a branch
// here and its name in the validator's message.
std::optional<CryptoProviderType> ParseCipher(std::string_view value) {
    if (value == "AES_256") {
        return CryptoProviderType::AES_256;
    }
    if (value == "TripleDes") {
        return CryptoProviderType::TripleDes;
    }
    return std::nullopt;
}

// Malformed Base64 and a wrong length end in the same nullopt: 16 decoded bytes fail the size
// test, and a Base64FormatException is swallowed and falls through to the last return.
std::optional<std::vector<std::uint8_t>> ParseKey(std::string_view value) {
    try {
        std::vector<std::uint8_t> key = Base64::Decode(value);
        if (key.size() == EncryptionKeyProviderAES256::KEY_LENGTH) {
            return key;
        }
    } catch (const Base64FormatException&) {
    }
    return std::nullopt;
}

}  // namespace

EncryptionSettings::EncryptionSettings(CryptoProviderType cryptoProviderType,
                                       EncryptionKeyProviderAES256 encryptionKeyProviderAES256,
                                       EncryptionKeyProviderTripleDes encryptionKeyProviderTripleDes)
    : _cryptoProviderType(cryptoProviderType),
      _encryptionKeyProviderAES256(std::move(encryptionKeyProviderAES256)),
      _encryptionKeyProviderTripleDes(std::move(encryptionKeyProviderTripleDes)) {}

void EncryptionSettings::RegisterSettings() {
    Engine::Settings::Register(CIPHER_SETTING, BUILT_IN_CIPHER, Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   // This asks whether the optional holds a value, not what the
                                   // value is, so AES_256 passes although its number is 0. In
                                   // these validators nullopt means accepted, and a text is the
                                   // reason for refusal.
                                   if (ParseCipher(value)) {
                                       return std::nullopt;
                                   }
                                   return "is not a known cipher (AES_256 or TripleDes)";
                               });
    Engine::Settings::Register(KEY_SETTING, BUILT_IN_KEY, Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   if (ParseKey(value)) {
                                       return std::nullopt;
                                   }
                                   return "is not the Base64 text of a 32-byte key";
                               });
    Engine::Settings::Register(KEY_TEXT_SETTING, BUILT_IN_KEY_TEXT, Engine::SettingKind::Plain,
                               [](std::string_view value) -> std::optional<std::string> {
                                   if (!value.empty()) {
                                       return std::nullopt;
                                   }
                                   return "is empty; the Triple-DES key text needs at least one character";
                               });
}

std::shared_ptr<const EncryptionSettings> EncryptionSettings::FromSettings() {
    // Registration has to come before the reads below, which look the settings up by the names
    // registered here.
    RegisterSettings();
    // The settings only hold validated values, so the fallbacks below are never reached in practice.
    const CryptoProviderType type =
        ParseCipher(Engine::Settings::Get(CIPHER_SETTING)).value_or(CryptoProviderType::AES_256);
    // The argument of value_or is evaluated even when the setting parses, so the built-in key is
    // decoded on every call.
    std::vector<std::uint8_t> key =
        ParseKey(Engine::Settings::Get(KEY_SETTING)).value_or(*ParseKey(BUILT_IN_KEY));
    std::string keyText = Engine::Settings::Get(KEY_TEXT_SETTING);
    if (keyText.empty()) {
        keyText = std::string(BUILT_IN_KEY_TEXT);
    }
    return std::make_shared<const EncryptionSettings>(type, EncryptionKeyProviderAES256(std::move(key)),
                                                      EncryptionKeyProviderTripleDes(std::move(keyText)));
}

}  // namespace KerboStudio::Core::Utilities::Encryption
