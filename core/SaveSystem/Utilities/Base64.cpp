/*
 * Turns bytes into Base64 text and back. Decoding first tries one fast pass over unbroken whole
 * groups; if that yields nothing, a checked path classifies each character, leaves out white
 * space, verifies the padding and then decodes or throws with the reason. The encoder and both
 * lookup tables draw on the same alphabet, so the two directions cannot drift apart. The decoders
 * are templates over the output container, which lets the vector and string versions share them.
 */
#include "core/SaveSystem/Utilities/Base64.h"

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace KerboStudio::Core::Utilities {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Markers outside the sextet range 0 to 63, so one lookup classifies a character. PADDING must
// stay non-negative and fit a byte, because it is stored among the sextets and compared as
// unsigned; the negative markers are thrown on or filtered out before that.
constexpr int PADDING = 64;
constexpr int INVALID = -1;
constexpr int WHITESPACE = -2;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    table.fill(INVALID);
    for (size_t i = 0; i < ALPHABET.size(); ++i) {
        // The cast matters where char is signed: a byte above 127 would otherwise become a
        // negative index.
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

[[noreturn]] void ThrowInvalidCharacter() {
    throw Base64FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character.");
}

// `count` sextets, `sextet(i)` giving each, already checked: a multiple of four, with `padding` (0 to
// 2) "=" at the end only.
template <class TOut, class Sextet>
TOut DecodeGroups(size_t count, size_t padding, const Sextet& sextet) {
    using Byte = typename TOut::value_type;
    // Eight sextets with one "=" give 8 / 4 * 3 - 1 = 5 bytes. Padding without a whole group would
    // wrap this size, hence the check beforehand.
    TOut out(count / 4 * 3 - padding, Byte{});
    Byte* const bytes = out.data();
    size_t written = 0;
    // A padded group stays out of the loop, since the 64 of a "=" would spill into the bits of the
    // sextet before it.
    const size_t full = padding > 0 ? count - 4 : count;
    for (size_t i = 0; i < full; i += 4) {
        // "TWFu" has the sextets 19, 22, 5 and 46, which join to 0x4D616E, the bytes of "Man".
        const uint32_t group =
            (sextet(i) << 18) | (sextet(i + 1) << 12) | (sextet(i + 2) << 6) | sextet(i + 3);
        bytes[written++] = static_cast<Byte>((group >> 16) & 0xFF);
        bytes[written++] = static_cast<Byte>((group >> 8) & 0xFF);
        bytes[written++] = static_cast<Byte>(group & 0xFF);
    }
    if (padding > 0) {
        const size_t i = count - 4;
        // With two "=" the third sextet is padding too and counts as zero: "TQ==" joins 19 and 16
        // to 0x4D0000 and yields the single byte 0x4D.
        const uint32_t c = padding >= 2 ? 0 : sextet(i + 2);
        const uint32_t group = (sextet(i) << 18) | (sextet(i + 1) << 12) | (c << 6);
        bytes[written++] = static_cast<Byte>((group >> 16) & 0xFF);
        if (padding < 2) {
            bytes[written++] = static_cast<Byte>((group >> 8) & 0xFF);
        }
    }
    return out;
}

// The "=" at the end of `count` sextets; misplaced padding throws.
template <class Sextet>
size_t CheckedPadding(size_t count, size_t paddingSeen, const Sextet& sextet) {
    if (count % 4 != 0) {
        throw Base64FormatException(
            "The input is not a valid Base-64 string: its length is not a multiple of 4.");
    }
    size_t padding = 0;
    // The bound is tested first, so empty input never reaches the index, which would wrap.
    while (padding < count && sextet(count - 1 - padding) == PADDING) {
        ++padding;
    }
    // A "=" that is not at the end makes the two counts differ: "TQ=A" has one in all but none
    // trailing. "A===" agrees on three and fails the limit of two.
    if (padding != paddingSeen || padding > 2) {
        throw Base64FormatException("The input is not a valid Base-64 string: misplaced padding.");
    }
    return padding;
}

// Has the two top bits set, which no sextet has, so it still shows after many lookups are ORed
// together. Here "=" and white space map to it as well.
constexpr std::uint8_t NOT_A_SEXTET = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeSextetTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(NOT_A_SEXTET);
    for (size_t i = 0; i < ALPHABET.size(); ++i) {
        table[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::uint8_t>(i);
    }
    return table;
}

constexpr std::array<std::uint8_t, 256> SEXTET_TABLE = MakeSextetTable();

// Text of whole groups with at most two "=" at its end and nothing off the alphabet (all that the
// save files hold), decoded in one pass; none for anything else, which the checked path decodes or
// refuses with its reason.
template <class TOut>
std::optional<TOut> TryDecodePlain(std::string_view text) {
    using Byte = typename TOut::value_type;
    const size_t count = text.size();
    if (count == 0 || count % 4 != 0) {
        return std::nullopt;
    }
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    // The count is at least 4 here, so both reads are in range.
    const size_t padding = in[count - 1] != '=' ? 0 : in[count - 2] != '=' ? 1 : 2;
    TOut out(count / 4 * 3 - padding, Byte{});
    Byte* bytes = out.data();
    uint32_t seen = 0;
    // Only the last group may hold padding. A "=" in an earlier one reads as NOT_A_SEXTET and
    // turns the text down.
    const size_t last = count - 4;
    for (size_t i = 0; i < last; i += 4) {
        const uint32_t a = SEXTET_TABLE[in[i]];
        const uint32_t b = SEXTET_TABLE[in[i + 1]];
        const uint32_t c = SEXTET_TABLE[in[i + 2]];
        const uint32_t d = SEXTET_TABLE[in[i + 3]];
        // Collects errors instead of branching on each character; bytes written from a bad group
        // are dropped with the output when the test after the last group fails.
        seen |= a | b | c | d;
        const uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
        bytes[0] = static_cast<Byte>((group >> 16) & 0xFF);
        bytes[1] = static_cast<Byte>((group >> 8) & 0xFF);
        bytes[2] = static_cast<Byte>(group & 0xFF);
        bytes += 3;
    }
    const uint32_t a = SEXTET_TABLE[in[last]];
    const uint32_t b = SEXTET_TABLE[in[last + 1]];
    const uint32_t c = padding >= 2 ? 0 : SEXTET_TABLE[in[last + 2]];
    const uint32_t d = padding >= 1 ? 0 : SEXTET_TABLE[in[last + 3]];
    seen |= a | b | c | d;
    if (seen > 0x3F) {
        return std::nullopt;
    }
    const uint32_t group = (a << 18) | (b << 12) | (c << 6) | d;
    bytes[0] = static_cast<Byte>((group >> 16) & 0xFF);
    // The output has just 3 - padding bytes left, so the writes must stop there.
    if (padding < 2) {
        bytes[1] = static_cast<Byte>((group >> 8) & 0xFF);
    }
    if (padding < 1) {
        bytes[2] = static_cast<Byte>(group & 0xFF);
    }
    return out;
}

template <class TOut>
TOut DecodeAs(std::string_view text) {
    // No result is not yet an error: empty text and text with line breaks also come through here,
    // and empty text decodes to empty output below.
    if (std::optional<TOut> plain = TryDecodePlain<TOut>(text)) {
        return std::move(*plain);
    }
    // One checking pass, then the output is written in place. Text without white space is decoded
    // straight from its characters.
    bool whitespace = false;
    size_t paddingSeen = 0;
    for (const char c : text) {
        const int value = DECODE_TABLE[static_cast<unsigned char>(c)];
        if (value == INVALID) {
            ThrowInvalidCharacter();
        }
        whitespace = whitespace || value == WHITESPACE;
        paddingSeen += value == PADDING ? 1 : 0;
    }
    if (!whitespace) {
        const auto sextet = [&text](size_t i) {
            return static_cast<uint32_t>(DECODE_TABLE[static_cast<unsigned char>(text[i])]);
        };
        const size_t padding = CheckedPadding(text.size(), paddingSeen, sextet);
        return DecodeGroups<TOut>(text.size(), padding, sextet);
    }
    // Length and padding are judged without the white space, so "TW Fu" counts as four sextets and
    // decodes like "TWFu".
    std::vector<std::uint8_t> values;
    values.reserve(text.size());
    for (const char c : text) {
        const int value = DECODE_TABLE[static_cast<unsigned char>(c)];
        if (value != WHITESPACE) {
            values.push_back(static_cast<std::uint8_t>(value));
        }
    }
    const auto sextet = [&values](size_t i) { return static_cast<uint32_t>(values[i]); };
    const size_t padding = CheckedPadding(values.size(), paddingSeen, sextet);
    return DecodeGroups<TOut>(values.size(), padding, sextet);
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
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
        // Missing bytes count as zero bits. A lone 0x4D becomes 0x4D0000, sextets 19 and 16, and
        // so "TQ==".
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
