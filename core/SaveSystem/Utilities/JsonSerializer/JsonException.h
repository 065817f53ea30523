#pragma once

#include <stdexcept>
#include <string>

namespace KerboStudio::Core::Utilities::Serialization {

// Text that is not JSON, or JSON that does not fit the type it is read into.
class JsonException final : public std::runtime_error {
public:
    explicit JsonException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace KerboStudio::Core::Utilities::Serialization
