#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace KerboStudio::Core::Utilities::Encryption {

// The AES key of the encryption settings. Its length is checked by the cipher that uses it.
class EncryptionKeyProviderAES256 final {
public:
    static constexpr int KEY_LENGTH = 32;

    explicit EncryptionKeyProviderAES256(std::vector<std::uint8_t> encryptionKey);

    const std::vector<std::uint8_t>& EncryptionKey() const { return _encryptionKey; }
    bool IsValid() const { return _encryptionKey.size() == KEY_LENGTH; }
    // "Must be a 256bit (32 byte) key."
    static std::string ValidationMessage();

private:
    std::vector<std::uint8_t> _encryptionKey;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
