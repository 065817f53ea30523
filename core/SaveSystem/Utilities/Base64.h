#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace KerboStudio::Core::Utilities {

// Text that is not Base64.
class Base64FormatException final : public std::runtime_error {
public:
    explicit Base64FormatException(const std::string& message) : std::runtime_error(message) {}
};

// Base64 with the standard alphabet and "=" padding, without line breaks.
class Base64 final {
public:
    Base64() = delete;

    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // Spaces, tabs and line breaks are skipped; anything else outside the alphabet, a length that
    // is not a multiple of four or misplaced padding throws Base64FormatException.
    static std::vector<std::uint8_t> Decode(std::string_view text);
    static std::string DecodeToString(std::string_view text);
};

}  // namespace KerboStudio::Core::Utilities
