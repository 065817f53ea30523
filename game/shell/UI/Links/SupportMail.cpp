/*
 * Builds the mailto: link by encoding subject and body separately and joining them with literal
 * field separators, which must stay unencoded.
 */
#include "game/shell/UI/Links/SupportMail.h"

namespace Plumwick {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string SupportMail::PercentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    // Worst case: each byte becomes three characters, so the string never has to grow.
    encoded.reserve(text.size() * 3);
    for (const char character : text) {
        // Where char is signed, a byte such as 0xC3 would be negative and index outside HEX; as
        // unsigned it gives "%C3".
        const auto byte = static_cast<unsigned char>(character);
        if (IsUnreserved(byte)) {
            encoded.push_back(character);
            continue;
        }
        encoded.push_back('%');
        encoded.push_back(HEX[byte >> 4]);
        encoded.push_back(HEX[byte & 0x0F]);
    }
    return encoded;
}

std::string SupportMail::BuildLink(std::string_view address, std::string_view subject,
                                   std::string_view body) {
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

}  // namespace Plumwick
