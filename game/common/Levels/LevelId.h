#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Plumwick::Levels {

// The text form of a level id: the decimal text of its number in the scene set.
class LevelId final {
public:
    LevelId() = delete;

    // The standard 32-bit integer parse: surrounding white space and one sign are allowed, nothing
    // else; none for empty text, other characters or overflow.
    static std::optional<int32_t> TryParse(std::string_view levelId);
    // The id a number gets where an order has no entry for it: the number's own decimal text.
    static std::string FromNumber(int32_t levelNo) { return std::to_string(levelNo); }
    // Four-digit, zero-padded decimal text, as analytics names levels (7 -> "0007").
    static std::string ToD4(int32_t value);
};

}  // namespace Plumwick::Levels
