#include "engine/device/UriEscaping.h"

namespace Engine {
namespace {

bool Kept(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    constexpr std::string_view KEPT = "-._~:/?#[]@!$&'()*+,;=";
    return KEPT.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string UriEscaping::EscapeUriString(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Kept(c)) {
            escaped.push_back(ch);
        } else {
            escaped.push_back('%');
            escaped.push_back(HEX[c >> 4]);
            escaped.push_back(HEX[c & 0x0F]);
        }
    }
    return escaped;
}

}  // namespace Engine
