#pragma once

#include <string_view>
#include <vector>

namespace Engine {

// Where a line may be broken: after white space, between any two CJK characters (except before
// closing and after opening punctuation), and between Thai words as libthai's dictionary finds
// them. Line feeds are forced breaks and are handled by the layout.
class LineBreaker final {
public:
    // result[i] is true when a line may start at character i (never for i = 0).
    static std::vector<bool> FindBreaks(std::u32string_view text);

    static bool IsWhiteSpace(char32_t character);
    static bool IsCjk(char32_t character);
    static bool IsThai(char32_t character);
};

}  // namespace Engine
