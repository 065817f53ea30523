/*
 * Runs a whole buffer through an OpenSSL cipher in one call: checks the arguments, sets up a
 * context, transforms the data, then finishes the padding. Every failure leaves as a
 * CryptographicException, and the context is freed on each path by its unique_ptr.
 */
#include "core/SaveSystem/Utilities/Crypto/EvpCipher.h"

#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "core/SaveSystem/Utilities/Crypto/CryptographicException.h"

namespace KerboStudio::Core::Utilities::Encryption {

std::vector<std::uint8_t> EvpCipher::Run(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key,
                                         std::span<const std::uint8_t> iv, std::span<const std::uint8_t> data,
                                         bool encrypt) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    // OpenSSL takes lengths as int; the limit keeps the cast below in range, with 64 bytes to
    // spare for padding.
    if (cipher == nullptr || context == nullptr ||
        data.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 64)) {
        throw CryptographicException("The cipher is not available.");
    }
    // EVP_CipherInit_ex gets only a pointer to the key, so a shorter one would be read past its
    // end.
    if (static_cast<size_t>(EVP_CIPHER_get_key_length(cipher)) != key.size()) {
        throw CryptographicException("Specified key is not a valid size for this algorithm.");
    }
    if (EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv.empty() ? nullptr : iv.data(),
                          encrypt ? 1 : 0) != 1) {
        throw CryptographicException("The cipher could not be set up.");
    }
    // Padding adds at most one block. With 8-byte blocks, encrypting 10 bytes reserves 18; the
    // update writes 8, the final step 8, and resize leaves 16.
    std::vector<std::uint8_t> out(data.size() + static_cast<size_t>(EVP_CIPHER_get_block_size(cipher)));
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
        1) {
        throw CryptographicException("The data could not be transformed.");
    }
    int finalWritten = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &finalWritten) != 1) {
        throw CryptographicException(encrypt ? "The data could not be encrypted."
                                             : "Padding is invalid and cannot be removed.");
    }
    out.resize(static_cast<size_t>(written + finalWritten));
    return out;
}

}  // namespace KerboStudio::Core::Utilities::Encryption
