/*
 * Converts between level numbers and their decimal text: the parse accepts nothing but a whole
 * in-range integer, and the output is padded to at least four characters.
 */
#include "game/common/Levels/LevelId.h"

#include <charconv>
#include <cstdio>

namespace Plumwick::Levels {
namespace {

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::optional<int32_t> LevelId::TryParse(std::string_view levelId) {
    size_t first = 0;
    size_t last = levelId.size();
    while (first < last && IsWhiteSpace(levelId[first])) {
        ++first;
    }
    while (last > first && IsWhiteSpace(levelId[last - 1])) {
        --last;
    }
    std::string_view digits = levelId.substr(first, last - first);
    // from_chars takes a minus but no plus.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
        // With the plus removed, from_chars would still accept a minus, so "+-5" would parse as -5
        // without this check.
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    int32_t value = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value);
    // A stop before the end means leftover characters: "12a" reads 12 but is refused.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::string LevelId::ToD4(int32_t value) {
    char text[16];
    // The width is a minimum, so 12345 keeps its five digits.
    std::snprintf(text, sizeof(text), "%04d", static_cast<int>(value));
    return text;
}

}  // namespace Plumwick::Levels
