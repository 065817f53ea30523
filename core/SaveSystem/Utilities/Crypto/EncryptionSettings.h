#pragma once

#include <memory>
#include <string_view>

#include "core/SaveSystem/Utilities/Crypto/CryptoProviderType.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionKeyProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/EncryptionKeyProviderTripleDes.h"

namespace KerboStudio::Core::Utilities::Encryption {

// Which cipher the save files and checksums use, and its key. The built-in values keep existing
// files readable; each can be replaced by a setting (PLUMWICK_SAVE_CIPHER "AES_256" or "TripleDes",
// PLUMWICK_SAVE_KEY the Base64 of 32 bytes, PLUMWICK_SAVE_KEY_TEXT the Triple-DES key text). A bad
// value is logged by name and reason, never by value, and the built-in value stays.
class EncryptionSettings final {
public:
    static constexpr std::string_view CIPHER_SETTING = "SAVE_CIPHER";
    static constexpr std::string_view KEY_SETTING = "SAVE_KEY";
    static constexpr std::string_view KEY_TEXT_SETTING = "SAVE_KEY_TEXT";

    EncryptionSettings(CryptoProviderType cryptoProviderType,
                       EncryptionKeyProviderAES256 encryptionKeyProviderAES256,
                       EncryptionKeyProviderTripleDes encryptionKeyProviderTripleDes);

    // Registers the three settings (once) and reads them.
    static std::shared_ptr<const EncryptionSettings> FromSettings();
    static void RegisterSettings();

    CryptoProviderType GetCryptoProviderType() const { return _cryptoProviderType; }
    const EncryptionKeyProviderAES256& GetEncryptionKeyProviderAes256() const {
        return _encryptionKeyProviderAES256;
    }
    const EncryptionKeyProviderTripleDes& GetEncryptionKeyProviderTripleDes() const {
        return _encryptionKeyProviderTripleDes;
    }

private:
    CryptoProviderType _cryptoProviderType;
    EncryptionKeyProviderAES256 _encryptionKeyProviderAES256;
    EncryptionKeyProviderTripleDes _encryptionKeyProviderTripleDes;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
