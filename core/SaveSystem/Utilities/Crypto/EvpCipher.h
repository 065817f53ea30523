#pragma once

#include <cstdint>
#include <span>
#include <vector>

typedef struct evp_cipher_st EVP_CIPHER;

namespace KerboStudio::Core::Utilities::Encryption {

// One whole-buffer run of an OpenSSL cipher with PKCS#7 padding, on a cipher context of its own.
class EvpCipher final {
public:
    EvpCipher() = delete;

    // Throws CryptographicException when OpenSSL refuses (bad padding, wrong block length).
    static std::vector<std::uint8_t> Run(const EVP_CIPHER* cipher, std::span<const std::uint8_t> key,
                                         std::span<const std::uint8_t> iv, std::span<const std::uint8_t> data,
                                         bool encrypt);
};

}  // namespace KerboStudio::Core::Utilities::Encryption
