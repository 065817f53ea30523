#pragma once

#include <stdexcept>
#include <string>

namespace KerboStudio::Core::Utilities::Encryption {

// A cipher refused its input: wrong key, damaged data, bad padding.
class CryptographicException final : public std::runtime_error {
public:
    explicit CryptographicException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace KerboStudio::Core::Utilities::Encryption
