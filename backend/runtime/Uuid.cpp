#include "backend/runtime/Uuid.h"

namespace Kerbo::Api::Client {
namespace {

constexpr size_t TEXT_LENGTH = 36;

bool IsHyphenAt(size_t at) {
    return at == 8 || at == 13 || at == 18 || at == 23;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Uuid> Uuid::Parse(std::string_view text) {
    if (text.size() != TEXT_LENGTH) {
        return std::nullopt;
    }
    Uuid uuid;
    size_t nibble = 0;
    for (size_t at = 0; at < TEXT_LENGTH; ++at) {
        if (IsHyphenAt(at)) {
            if (text[at] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int value = HexValue(text[at]);
        if (value < 0) {
            return std::nullopt;
        }
        uint8_t& byte = uuid.bytes[nibble / 2];
        byte = static_cast<uint8_t>(nibble % 2 == 0 ? value << 4 : byte | value);
        ++nibble;
    }
    return uuid;
}

std::string Uuid::ToString() const {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(TEXT_LENGTH);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += HEX[bytes[i] >> 4];
        text += HEX[bytes[i] & 15];
    }
    return text;
}

}  // namespace Kerbo::Api::Client
