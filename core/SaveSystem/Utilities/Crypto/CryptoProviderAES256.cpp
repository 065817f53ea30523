/*
 * Encrypts and decrypts with AES-256-CBC through OpenSSL. The byte form is the IV followed by the
 * ciphertext, and decryption splits it at the same length. The string overloads wrap that form in
 * Base64, so their output has to go back through the string Decrypt. The key, fixed at
 * construction, is the only state.
 */
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderAES256.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptographicException.h"
#include "core/SaveSystem/Utilities/Crypto/EvpCipher.h"

namespace KerboStudio::Core::Utilities::Encryption {
namespace {

// Called from the member initialiser, so a bad key throws before a provider object exists; the
// returned reference is then copied into _key.
const std::vector<std::uint8_t>& CheckedKey(const EncryptionKeyProviderAES256& provider) {
    if (!provider.IsValid()) {
        throw std::invalid_argument(EncryptionKeyProviderAES256::ValidationMessage());
    }
    return provider.EncryptionKey();
}

}  // namespace

CryptoProviderAES256::CryptoProviderAES256(const EncryptionKeyProviderAES256& encryptionKeyProvider)
    : _key(CheckedKey(encryptionKeyProvider)) {}

std::vector<std::uint8_t> CryptoProviderAES256::Encrypt(std::span<const std::uint8_t> data) const {
    std::vector<std::uint8_t> iv(IV_LENGTH);
    // RAND_bytes reports success with 1 only; on anything else nothing is encrypted.
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
        throw CryptographicException("No random IV could be drawn.");
    }
    std::vector<std::uint8_t> cipherText = EvpCipher::Run(EVP_aes_256_cbc(), _key, iv, data, true);
    // The IV vector grows into the result: 20 bytes of data pad to 32, and with the IV make 48.
    iv.insert(iv.end(), cipherText.begin(), cipherText.end());
    return iv;
}

std::vector<std::uint8_t> CryptoProviderAES256::Decrypt(std::span<const std::uint8_t> data) const {
    // Keeps first and subspan within the data, since a span does not check its bounds by itself.
    if (data.size() < IV_LENGTH) {
        throw std::invalid_argument("Encrypted payload too short (missing IV). (Parameter 'data')");
    }
    return EvpCipher::Run(EVP_aes_256_cbc(), _key, data.first(IV_LENGTH), data.subspan(IV_LENGTH), false);
}

std::vector<std::uint8_t> CryptoProviderAES256::EncryptToBytes(std::string_view plainText) const {
    return Encrypt(std::span(reinterpret_cast<const std::uint8_t*>(plainText.data()), plainText.size()));
}

std::string CryptoProviderAES256::DecryptToString(std::span<const std::uint8_t> data) const {
    const std::vector<std::uint8_t> plain = Decrypt(data);
    return std::string(plain.begin(), plain.end());
}

std::string CryptoProviderAES256::Encrypt(std::string_view plainText) const {
    return Base64::Encode(EncryptToBytes(plainText));
}

std::string CryptoProviderAES256::Decrypt(std::string_view encryptedText) const {
    // Text that is not Base64 throws Base64FormatException here, before any decryption.
    return DecryptToString(Base64::Decode(encryptedText));
}

}  // namespace KerboStudio::Core::Utilities::Encryption
