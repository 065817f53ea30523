/*
 * Stores the AES key bytes as given, whatever their length, and builds the text that describes a
 * key IsValid would accept.
 */
#include "core/SaveSystem/Utilities/Crypto/EncryptionKeyProviderAES256.h"

#include <utility>

namespace KerboStudio::Core::Utilities::Encryption {

EncryptionKeyProviderAES256::EncryptionKeyProviderAES256(std::vector<std::uint8_t> encryptionKey)
    : _encryptionKey(std::move(encryptionKey)) {}

std::string EncryptionKeyProviderAES256::ValidationMessage() {
    return "Must be a " + std::to_string(KEY_LENGTH * 8) + "bit (" + std::to_string(KEY_LENGTH) +
           " byte) key.";
}

}  // namespace KerboStudio::Core::Utilities::Encryption
