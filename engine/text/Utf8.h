#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Conversions between the UTF-8 strings game code holds and the code points layout works on.
// Malformed bytes decode to U+FFFD one byte at a time, so no input is lost silently.
class Utf8 final {
public:
    static std::u32string Decode(std::string_view text);
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t character);
    // Reverses the code points (not the bytes) of a UTF-8 string in place.
    static void ReverseCharacters(std::string& text);
};

}  // namespace Engine
