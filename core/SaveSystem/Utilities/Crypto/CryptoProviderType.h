#pragma once

#include <cstdint>

namespace KerboStudio::Core::Utilities::Encryption {

// Any value other than AES_256 selects Triple-DES.
enum class CryptoProviderType : std::int32_t {
    AES_256 = 0,
    TripleDes = 10,
};

}  // namespace KerboStudio::Core::Utilities::Encryption
