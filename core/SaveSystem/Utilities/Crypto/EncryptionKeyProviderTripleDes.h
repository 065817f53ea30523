#pragma once

#include <string>
#include <utility>

namespace KerboStudio::Core::Utilities::Encryption {

// The Triple-DES key text of the encryption settings; the cipher key is its MD5 digest.
class EncryptionKeyProviderTripleDes final {
public:
    explicit EncryptionKeyProviderTripleDes(std::string encryptionKeyInUTF8)
        : _encryptionKeyInUTF8(std::move(encryptionKeyInUTF8)) {}

    const std::string& EncryptionKeyInUTF8() const { return _encryptionKeyInUTF8; }
    bool IsValid() const { return !_encryptionKeyInUTF8.empty(); }

private:
    std::string _encryptionKeyInUTF8;
};

}  // namespace KerboStudio::Core::Utilities::Encryption
