#pragma once

#include "core/SaveSystem/Utilities/Crypto/EncryptionKeyProviderTripleDes.h"
#include "core/SaveSystem/Utilities/Crypto/ICryptoProvider.h"

namespace KerboStudio::Core::Utilities::Encryption {

// Two-key Triple-DES in ECB mode with PKCS#7 padding; the key is the MD5 digest of the key text,
// derived again on every call. The same data and key always give the same result.
class CryptoProviderTripleDes final : public ICryptoProvider {
public:
    explicit CryptoProviderTripleDes(EncryptionKeyProviderTripleDes encryptionKeyProvider);

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const override;
    // A wrong key or damaged data throws CryptographicException.
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data) const override;
    std::string Encrypt(std::string_view plainText) const override;
    std::string Decrypt(std::string_view encryptedText) const override;

    // The cipher run shared with the preference cipher, which has a fixed key text of its own.
    static std::vector<std::uint8_t> Transform(std::string_view keyText, std::span<const std::uint8_t> data,
                                               bool encrypt);

private:
    const EncryptionKeyProviderTripleDes _encryptionKeyProvider;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
