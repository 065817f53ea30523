/*
 * Encrypts and decrypts bytes or text with Triple-DES. The text overloads wrap the byte overloads
 * in Base64, and the byte overloads pass the stored key text to Transform, which derives a 16-byte
 * key from it and leaves the run to EvpCipher. Transform is static and keeps nothing between
 * calls, so a caller with its own key text needs no provider object.
 */
#include "core/SaveSystem/Utilities/Crypto/CryptoProviderTripleDes.h"

#include <openssl/evp.h>

#include <array>
#include <utility>

#include "core/SaveSystem/Utilities/Base64.h"
#include "core/SaveSystem/Utilities/Crypto/CryptographicException.h"
#include "core/SaveSystem/Utilities/Crypto/EvpCipher.h"

namespace KerboStudio::Core::Utilities::Encryption {
namespace {

// Key text of any length comes out as exactly 16 bytes, which is what lets free-form text serve as
// a cipher key.
std::array<std::uint8_t, 16> Md5(std::string_view text) {
    std::array<std::uint8_t, 16> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw CryptographicException("The key digest could not be computed.");
    }
    return digest;
}

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

CryptoProviderTripleDes::CryptoProviderTripleDes(EncryptionKeyProviderTripleDes encryptionKeyProvider)
    : _encryptionKeyProvider(std::move(encryptionKeyProvider)) {}

std::vector<std::uint8_t> CryptoProviderTripleDes::Transform(std::string_view keyText,
                                                             std::span<const std::uint8_t> data,
                                                             bool encrypt) {
    // DES-EDE is the two-key form: a 16-byte key whose third part repeats the first.
    const std::array<std::uint8_t, 16> key = Md5(keyText);
    // The digest length equals the key length EvpCipher::Run demands for this cipher. The iv is
    // empty because ECB takes none.
    return EvpCipher::Run(EVP_des_ede_ecb(), key, {}, data, encrypt);
}

std::vector<std::uint8_t> CryptoProviderTripleDes::Encrypt(std::span<const std::uint8_t> data) const {
    return Transform(_encryptionKeyProvider.EncryptionKeyInUTF8(), data, true);
}

std::vector<std::uint8_t> CryptoProviderTripleDes::Decrypt(std::span<const std::uint8_t> data) const {
    return Transform(_encryptionKeyProvider.EncryptionKeyInUTF8(), data, false);
}

std::string CryptoProviderTripleDes::Encrypt(std::string_view plainText) const {
    return Base64::Encode(Encrypt(BytesOf(plainText)));
}

std::string CryptoProviderTripleDes::Decrypt(std::string_view encryptedText) const {
    // The decoded temporary lives until this full expression ends, so the span stays valid while
    // Decrypt reads it.
    const std::vector<std::uint8_t> plain =
        Decrypt(std::span<const std::uint8_t>(Base64::Decode(encryptedText)));
    return std::string(plain.begin(), plain.end());
}

}  // namespace KerboStudio::Core::Utilities::Encryption
