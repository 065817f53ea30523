#pragma once

#include "core/SaveSystem/Utilities/Crypto/EncryptionKeyProviderAES256.h"
#include "core/SaveSystem/Utilities/Crypto/ICryptoProvider.h"

namespace KerboStudio::Core::Utilities::Encryption {

// AES-256-CBC with PKCS#7 padding. Every encryption draws a fresh random IV and puts it in front of
// the ciphertext, so two encryptions of the same data differ.
class CryptoProviderAES256 final : public ICryptoProvider {
public:
    static constexpr size_t IV_LENGTH = 16;

    // A key of another length than 32 bytes throws std::invalid_argument "Must be a 256bit (32 byte) key.".
    explicit CryptoProviderAES256(const EncryptionKeyProviderAES256& encryptionKeyProvider);

    std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const override;
    // Fewer than 16 bytes throws std::invalid_argument "Encrypted payload too short (missing IV).";
    // a wrong key or damaged data throws CryptographicException.
    std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data) const override;
    std::string Encrypt(std::string_view plainText) const override;
    std::string Decrypt(std::string_view encryptedText) const override;

private:
    std::vector<std::uint8_t> EncryptToBytes(std::string_view plainText) const;
    std::string DecryptToString(std::span<const std::uint8_t> data) const;

    const std::vector<std::uint8_t> _key;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
