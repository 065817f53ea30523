/*
 * Percent-encodes text byte by byte, using one loop and two different sets of bytes to keep.
 * EscapeUriString keeps the reserved characters so that a whole URI retains its structure, while
 * EscapeDataString escapes them too, so that the text fits inside one component.
 */
#include "engine/device/UriEscaping.h"

namespace Engine {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsReserved(unsigned char c) {
    constexpr std::string_view RESERVED = ":/?#[]@!$&'()*+,;=";
    return RESERVED.find(static_cast<char>(c)) != std::string_view::npos;
}

// Each byte the predicate keeps stays; every other is %XX.
template <class Kept>
std::string Escape(std::string_view text, Kept kept) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        // Unsigned, so bytes from 0x80 up give valid table indexes: the UTF-8 bytes 0xC3 0xA9
        // become %C3%A9.
        const auto c = static_cast<unsigned char>(ch);
        if (kept(c)) {
            escaped.push_back(ch);
        } else {
            escaped.push_back('%');
            escaped.push_back(HEX[c >> 4]);
            escaped.push_back(HEX[c & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace

std::string UriEscaping::EscapeUriString(std::string_view text) {
    // The percent sign is in neither set, so text that is already escaped is escaped again: %20
    // becomes %2520.
    return Escape(text, [](unsigned char c) { return IsUnreserved(c) || IsReserved(c); });
}

std::string UriEscaping::EscapeDataString(std::string_view text) {
    // For example, a&b c becomes a%26b%20c here, but a&b%20c in EscapeUriString.
    return Escape(text, IsUnreserved);
}

}  // namespace Engine
