#include "core/SaveSystem/Utilities/Base64.h"

#include <array>
#include <cstdint>
#include <vector>

namespace KerboStudio::Core::Utilities {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int PADDING = 64;
constexpr int INVALID = -1;
constexpr int WHITESPACE = -2;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(INVALID);
    for (size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<int>(i);
    }
    table['='] = PADDING;
    table[' '] = WHITESPACE;
    table['\t'] = WHITESPACE;
    table['\r'] = WHITESPACE;
    table['\n'] = WHITESPACE;
    return table;
}

constexpr std::array<int, 256> DECODE_TABLE = MakeDecodeTable();

template <class TOut>
TOut DecodeAs(std::string_view text) {
    // One byte per sextet (padding included), then the output written in place: a record's text
    // is decoded twice per load.
    std::vector<std::uint8_t> values(text.size());
    size_t count = 0;
    for (const char c : text) {
        const int value = DECODE_TABLE[static_cast<unsigned char>(c)];
        if (value == INVALID) {
            throw Base64FormatException(
                "The input is not a valid Base-64 string as it contains a non-base 64 character.");
        }
        if (value != WHITESPACE) {
            values[count++] = static_cast<std::uint8_t>(value);
        }
    }
    values.resize(count);
    if (values.size() % 4 != 0) {
        throw Base64FormatException(
            "The input is not a valid Base-64 string: its length is not a multiple of 4.");
    }
    size_t padding = 0;
    while (padding < values.size() && values[values.size() - 1 - padding] == PADDING) {
        ++padding;
    }
    for (size_t i = 0; i + padding < values.size(); ++i) {
        if (values[i] == PADDING) {
            padding = 3;  // padding inside the text
            break;
        }
    }
    if (padding > 2) {
        throw Base64FormatException("The input is not a valid Base-64 string: misplaced padding.");
    }
    TOut out(values.size() / 4 * 3 - padding, typename TOut::value_type{});
    size_t written = 0;
    for (size_t i = 0; i < values.size(); i += 4) {
        const bool last = i + 4 == values.size();
        const uint32_t c = last && padding >= 2 ? 0 : values[i + 2];
        const uint32_t d = last && padding >= 1 ? 0 : values[i + 3];
        const uint32_t group = (uint32_t{values[i]} << 18) | (uint32_t{values[i + 1]} << 12) | (c << 6) | d;
        out[written++] = static_cast<typename TOut::value_type>((group >> 16) & 0xFF);
        if (!last || padding < 2) {
            out[written++] = static_cast<typename TOut::value_type>((group >> 8) & 0xFF);
        }
        if (!last || padding < 1) {
            out[written++] = static_cast<typename TOut::value_type>(group & 0xFF);
        }
    }
    return out;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(ALPHABET[(group >> 18) & 0x3F]);
        out.push_back(ALPHABET[(group >> 12) & 0x3F]);
        out.push_back(ALPHABET[(group >> 6) & 0x3F]);
        out.push_back(ALPHABET[group & 0x3F]);
    }
    const size_t rest = bytes.size() - i;
    if (rest > 0) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (rest == 2 ? uint32_t{bytes[i + 1]} << 8 : 0);
        out.push_back(ALPHABET[(group >> 18) & 0x3F]);
        out.push_back(ALPHABET[(group >> 12) & 0x3F]);
        out.push_back(rest == 2 ? ALPHABET[(group >> 6) & 0x3F] : '=');
        out.push_back('=');
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    return DecodeAs<std::vector<std::uint8_t>>(text);
}

std::string Base64::DecodeToString(std::string_view text) {
    return DecodeAs<std::string>(text);
}

}  // namespace KerboStudio::Core::Utilities
