#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace KerboStudio::Core::Utilities::Encryption {

// A cipher of bytes, and of text as the Base64 of the encrypted UTF-8 bytes. Implementations build a
// new cipher object for every call and may be used from several threads at once.
class ICryptoProvider {
public:
    virtual ~ICryptoProvider() = default;

    virtual std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> data) const = 0;
    virtual std::vector<std::uint8_t> Decrypt(std::span<const std::uint8_t> data) const = 0;
    virtual std::string Encrypt(std::string_view plainText) const = 0;
    virtual std::string Decrypt(std::string_view encryptedText) const = 0;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
